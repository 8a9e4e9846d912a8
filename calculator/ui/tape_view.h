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
    /// Clear and Recall: the whole text is replaced as one edit, which Undo takes back. Ctrl+C clears, and
    /// is pressed out of habit to copy.
    void replaceText(const QString& text);
    void Tape_Insert(const TapeEntry& entry);
    void appendLine(const QString& line);
    /// The calculator has written lines that the tape did not take, so its last line may be another
    /// calculation's: an operator change then gets a line of its own.
    void forgetLastLine() { m_endsWithLastEntry = false; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showEnd();

    QSyntaxHighlighter* m_aligner = nullptr;
    /// The last line is the one that the calculator wrote last.
    bool m_endsWithLastEntry = false;
    /// The change of text is the calculator's, not the user's.
    bool m_isWriting = false;
};

} // namespace tkracalc
