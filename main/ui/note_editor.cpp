#include "main/ui/note_editor.h"

#include "main/core/note.h"
#include "platform/ui/controls.h"
#include "platform/ui/trash_drag.h"
#include "tkraall.h"

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionSlider>

namespace tkramain {
namespace {

constexpr int blanksPerTab = 8;

QString withLineFeeds(QString documentText) {
    return documentText.replace(QChar::ParagraphSeparator, '\n');
}

/// A text as the document will hold it: it takes CR LF, CR and a few others for the end of a line, among them
/// the two characters that it keeps for the edges of frames.
QString withLineFeedsOnly(QString text) {
    constexpr char16_t frameStart = 0xFDD0;
    constexpr char16_t frameEnd = 0xFDD1;
    text.replace("\r\n", "\n");
    for (QChar& each : text) {
        if (each == '\r' || each == QChar::ParagraphSeparator || each == frameStart || each == frameEnd)
            each = '\n';
    }
    return text;
}

/// What a user would count: a pair of surrogates is one character.
qsizetype characterCount(QStringView text) {
    return text.size() - std::ranges::count_if(text, [](QChar each) { return each.isLowSurrogate(); });
}

/// Replaces only the stretch that differs, so that the cursor keeps its place.
void changeTextTo(QTextDocument& document, const QString& wanted) {
    const QString present = withLineFeeds(document.toRawText());
    const auto [presentStart, wantedStart] = std::ranges::mismatch(present, wanted);
    const auto [presentEnd, wantedEnd] = std::mismatch(present.rbegin(), std::reverse_iterator(presentStart),
                                                       wanted.rbegin(), std::reverse_iterator(wantedStart));
    QTextCursor cursor(&document);
    cursor.setPosition(presentStart - present.begin());
    cursor.setPosition(presentEnd.base() - present.begin(), QTextCursor::KeepAnchor);
    cursor.insertText(QStringView(wantedStart, wantedEnd.base()).toString());
}

/// A faint stroke of the note's ink. The desktop's own bar would take a tenth of a small note.
class SlimScrollBar : public QScrollBar {
public:
    SlimScrollBar() {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setCursor(Qt::ArrowCursor);
    }

    QSize sizeHint() const override { return {7, 20}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect slider =
            style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        QColor ink = palette().color(QPalette::Text);
        ink.setAlphaF(0.3F);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawRoundedRect(QRect(width() - 4, slider.top(), 4, slider.height()), 2, 2);
    }
};

} // namespace

NoteEditor::NoteEditor(const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("text");
    setAccessibleName("Note text");
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    setVerticalScrollBar(new SlimScrollBar);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    setPlainText(text);
    m_text = withLineFeeds(document()->toRawText());
    connect(this, &QPlainTextEdit::textChanged, this, &NoteEditor::checkChange);
}

void NoteEditor::selectNothing() {
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
}

void NoteEditor::insertEditingActions(QMenu* menu, QAction* before) {
    const auto insert = [=, this](const QString& text, QKeySequence::StandardKey key,
                                  void (QPlainTextEdit::*command)(), bool isPossible) {
        auto* action =
            new QAction(mnemonic(text) + '\t' + QKeySequence(key).toString(QKeySequence::NativeText), menu);
        action->setEnabled(isPossible);
        connect(action, &QAction::triggered, this, command);
        menu->insertAction(before, action);
    };
    insert("~Undo", QKeySequence::Undo, &QPlainTextEdit::undo, document()->isUndoAvailable());
    insert("~Redo", QKeySequence::Redo, &QPlainTextEdit::redo, document()->isRedoAvailable());
    insert("Cu~t", QKeySequence::Cut, &QPlainTextEdit::cut, textCursor().hasSelection());
    insert("Cop~y", QKeySequence::Copy, &QPlainTextEdit::copy, textCursor().hasSelection());
    insert("Past~e", QKeySequence::Paste, &QPlainTextEdit::paste, canPaste());
}

/// Changes are judged afterwards, since there are many ways to make one, and even a deletion can make a text
/// longer to store: it may no longer be told from UTF-8.
void NoteEditor::checkChange() {
    const QString changed = withLineFeeds(document()->toRawText());
    if (m_isTakingBack || changed == m_text)
        return;
    if (!fitsInNote(changed) && fitsInNote(m_text)) {
        takeBackChange();
        return;
    }
    m_text = changed;
    emit edited();
}

void NoteEditor::takeBackChange() {
    const QScopedValueRollback guard(m_isTakingBack, true);
    undo();
    document()->clearUndoRedoStacks(QTextDocument::RedoStack);
    // One step of undo also covers what was typed just before, and that is to stay.
    changeTextTo(*document(), m_text);
    QApplication::beep();
}

void NoteEditor::keyPressEvent(QKeyEvent* event) {
    // Shift+Enter would insert U+2028, which few programs take for the end of a line.
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        insertPlainText("\n");
        ensureCursorVisible();
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
}

void NoteEditor::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    emit focusLost();
}

void NoteEditor::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setTabStopDistance(blanksPerTab * QFontMetricsF(font()).horizontalAdvance(' '));
}

QMimeData* NoteEditor::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(withLineFeeds(textCursor().selectedText()));
    return data;
}

bool NoteEditor::canInsertFromMimeData(const QMimeData* source) const {
    return !isDragToTrash(*source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void NoteEditor::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Only as much is laid out as will be kept, which matters for a huge text.
    const QString inserted = withLineFeedsOnly(source->text());
    const QTextCursor cursor = textCursor();
    const qsizetype kept = lengthThatFits(QStringView(m_text).first(cursor.selectionStart()), inserted,
                                          QStringView(m_text).sliced(cursor.selectionEnd()));
    if (kept > 0) {
        // Plain text alone, since Qt would take Markdown for rich text even here.
        QMimeData fitting;
        fitting.setText(inserted.first(kept));
        QPlainTextEdit::insertFromMimeData(&fitting);
    }
    if (kept < inserted.size())
        tellWhatDidNotFit(characterCount(inserted.first(kept)), characterCount(inserted));
}

void NoteEditor::tellWhatDidNotFit(qsizetype kept, qsizetype given) {
    if (kept == 0) {
        tkraall::MBox(window(), "ok", "w", 0, {}, "The note is full: nothing more fits into it.");
        return;
    }
    tkraall::MBox(
        window(), "ok", "w", 0, {},
        QString("Only the first %L1 of the %L2 characters fit into the note. The rest was left out.")
            .arg(kept)
            .arg(given));
}

} // namespace tkramain
