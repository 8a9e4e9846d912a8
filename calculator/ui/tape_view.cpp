#include "calculator/ui/tape_view.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include <optional>
#include <utility>

namespace tkracalc {
namespace {

/// Where blanks, signs and separators are narrower than digits, it widens them until each amount ends in
/// its column. An amount that fills the column has no blank before it, so its sign and separator take the
/// room that digits would.
class ColumnAligner : public QSyntaxHighlighter {
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override {
        const std::optional<CalculationLine> line = CalculationLine::parse(text);
        if (!line || line->amount.size() > amountColumns)
            return;
        const QFontMetricsF metrics(document()->defaultFont());
        const QString column = text.first(amountColumns);
        const double shortfall =
            metrics.horizontalAdvance(QString(amountColumns, '0')) - metrics.horizontalAdvance(column);
        if (column.startsWith(' ')) {
            widen(0, shortfall);
            return;
        }
        const double digit = metrics.horizontalAdvance('0');
        QList<std::pair<qsizetype, double>> narrow;
        double room = 0;
        for (qsizetype i = 0; i < column.size(); ++i) {
            if (const double lacks = digit - metrics.horizontalAdvance(column[i]);
                !column[i].isDigit() && lacks > 0) {
                narrow.append({i, lacks});
                room += lacks;
            }
        }
        for (const auto& [at, lacks] : narrow)
            widen(at, shortfall * lacks / room);
    }

private:
    void widen(qsizetype at, double by) {
        QTextCharFormat wider;
        wider.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        wider.setFontLetterSpacing(by);
        setFormat(static_cast<int>(at), 1, wider);
    }
};

} // namespace

TapeView::TapeView() {
    setObjectName("tape");
    setAccessibleName("Tape");
    setLineWrapMode(NoWrap);
    setTabChangesFocus(true);
    document()->setDocumentMargin(8);
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    setPalette(paper);
    m_aligner = new ColumnAligner(document());
    // Typing, Undo, Clear and Recall all leave a last line that the calculator may not have written.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isWriting)
            forgetLastLine();
    });
}

void TapeView::Tape_Load(const QString& text) {
    setPlainText(text);
    showEnd();
}

void TapeView::replaceText(const QString& text) {
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    showEnd();
}

void TapeView::Tape_Insert(const TapeEntry& entry) {
    const QTextBlock end = document()->lastBlock();
    const QTextBlock lastLine = end.text().isEmpty() ? end.previous() : QTextBlock();
    const std::optional<QString> amended =
        m_endsWithLastEntry ? amendedLine(lastLine.text(), entry) : std::nullopt;
    m_endsWithLastEntry = true;
    if (!amended) {
        appendLine(entry.line.text());
        return;
    }
    QTextCursor cursor(lastLine);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    const QScopedValueRollback writing(m_isWriting, true);
    cursor.insertText(*amended);
    showEnd();
}

void TapeView::appendLine(const QString& line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const QScopedValueRollback writing(m_isWriting, true);
    cursor.insertText((cursor.atBlockStart() ? "" : "\n") + line + '\n');
    showEnd();
}

void TapeView::showEnd() {
    moveCursor(QTextCursor::End);
}

void TapeView::showEvent(QShowEvent* event) {
    QPlainTextEdit::showEvent(event);
    ensureCursorVisible();
}

bool TapeView::event(QEvent* event) {
    // The menus have commands on the keys for copying. Those keys are the text's only while some is marked.
    if (event->type() == QEvent::ShortcutOverride && !textCursor().hasSelection() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        return false;
    const bool isHandled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::FontChange && m_aligner)
        m_aligner->rehighlight();
    return isHandled;
}

} // namespace tkracalc
