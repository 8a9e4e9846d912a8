#pragma once

#include "calculator/core/tape_lines.h"

#include <QPlainTextEdit>

class QSyntaxHighlighter;

namespace tkracalc {

/// The paper tape: a text that the calculator adds to and the user may edit. Only its end is ever touched,
/// so a long tape is as quick as a short one. Amounts line up in any font.
class TapeView : public QPlainTextEdit {
public:
    TapeView();

    void Tape_Load(const QString& text);
    void Tape_Insert(const TapeEntry& entry);
    void appendLine(const QString& line);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showEnd();

    QSyntaxHighlighter* m_aligner = nullptr;
};

} // namespace tkracalc
