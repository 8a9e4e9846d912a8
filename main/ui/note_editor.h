#pragma once

#include <QPlainTextEdit>

namespace tkramain {

/// The text field of a note. It keeps every character as it was given, and refuses a change that would make
/// the text too long to store; of a paste or a drop it takes what fits, and says so. It has no background:
/// the window's paper shows through.
class NoteEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    NoteEditor(const QString& text, QWidget* parent);

    /// Lines end in "\n". Unlike toPlainText(), this leaves no-break spaces alone.
    const QString& text() const { return m_text; }
    void selectNothing();
    /// Puts Undo, Redo, Cut, Copy and Paste into a menu.
    void insertEditingActions(QMenu* menu, QAction* before);

signals:
    void edited();
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void checkChange();
    void takeBackChange();
    void tellWhatDidNotFit(qsizetype kept, qsizetype given);

    QString m_text;
    bool m_isTakingBack = false;
};

} // namespace tkramain
