/*
 * Shows the help pages in a single window with a history of visits. Help buttons and F1 lead to
 * showHelp(), which creates the viewer when first needed and calls showPanel(); links and the
 * contents button call showPanel() directly. That appends a visit, while goBack() drops the last
 * one, and both end in showCurrentVisit(), which renders whatever visit is now last. The functions
 * above the class restyle the document after each rendering.
 */
#include "services/ui/help_viewer.h"

#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/windows.h"
#include "services/ui/services.h"
#include "tkraall.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextTable>

namespace tkraall {
namespace {

/// A rule under each row, and nothing else.
void ruleTable(QTextTable& table, int line, const QPalette& palette) {
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(line / 4.0);
    format.setTopMargin(line / 4.0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    table.setFormat(format);
    // One index runs through the cells row by row: with 3 columns, index 4 is row 1, column 1.
    for (int index = 0; index < table.rows() * table.columns(); ++index) {
        QTextTableCell cell = table.cellAt(index / table.columns(), index % table.columns());
        QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        cellFormat.setBottomBorder(1);
        cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        cellFormat.setBottomBorderBrush(palette.mid());
        cellFormat.setRightPadding(line);
        cell.setFormat(cellFormat);
    }
}

/// Markdown has no style sheet, and Qt sets it very tightly.
void spaceOut(QTextDocument& document, const QPalette& palette) {
    // All distances derive from the height of a text line, so they grow with the font.
    const int line = QFontMetrics(document.defaultFont()).height();
    document.setDocumentMargin(line);
    document.setIndentWidth(line * 1.5);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        // Text in a table gets its space from the cell padding that ruleTable() sets.
        if (cursor.currentTable())
            continue;
        QTextBlockFormat format = block.blockFormat();
        const int gap = cursor.currentList() ? line / 4 : line * 2 / 3;
        // With a line of 18 pixels, a list item gets 4 above and below and a paragraph 12, while a
        // heading below the top level gets 22.5 above, to set it off from the section before.
        format.setTopMargin(format.headingLevel() > 1 ? line * 1.25 : gap);
        format.setBottomMargin(gap);
        cursor.setBlockFormat(format);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            ruleTable(*table, line, palette);
    }
}

} // namespace

HelpViewer::HelpViewer(const HelpLibrary& library)
    : m_library(library), m_page(new QTextBrowser), m_back(makeButton("~Back", "back")) {
    setWindowTitle("PM Tackoras Help");
    setWindowIcon(artwork("help"));
    m_page->setObjectName("page");
    m_page->setAccessibleName("Help page");
    // A link's target is only a panel number, which the browser would otherwise try to open as a
    // document itself.
    m_page->setOpenLinks(false);
    QPushButton* contents = makeButton("~Contents", "contents");
    QPushButton* close = makeButton("C~lose", "close");

    QHBoxLayout* buttons = makeButtonRow({close});
    buttons->insertWidget(0, m_back);
    buttons->insertWidget(1, contents);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_page);
    layout->addLayout(buttons);
    resize(fontMetrics().height() * 42, fontMetrics().height() * 40);
    Dialog_Center(this);

    // A target that is no number becomes panel 0, and showPanel() turns to the contents if that
    // has no page.
    connect(m_page, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { showPanel(link.path().toInt()); });
    connect(m_back, &QPushButton::clicked, this, &HelpViewer::goBack);
    connect(contents, &QPushButton::clicked, this, [this] { showPanel(HELP_CONTENTS); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence::Back, this, this, &HelpViewer::goBack);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

void HelpViewer::showPanel(int panel) {
    if (m_library.page(panel).isEmpty())
        panel = HELP_CONTENTS;
    if (!m_history.isEmpty()) {
        // Asking again for the panel on view adds no visit, so Back does not seem to do nothing.
        if (m_history.last().panel == panel)
            return;
        // The position has to be saved before the new page replaces the text, so that goBack() can
        // return to it.
        m_history.last().scrollPosition = m_page->verticalScrollBar()->value();
    }
    m_history.append(Visit{panel});
    showCurrentVisit();
}

void HelpViewer::goBack() {
    // The last visit is never removed, because showCurrentVisit() needs one. The shortcut gets
    // here even while the button is disabled.
    if (m_history.size() < 2)
        return;
    m_history.removeLast();
    showCurrentVisit();
}

void HelpViewer::showCurrentVisit() {
    m_page->setMarkdown(m_library.page(m_history.last().panel));
    // setMarkdown() replaces the content and its formats, so the spacing is applied anew each
    // time. It also changes the height of the page, so the scroll position is set after it.
    spaceOut(*m_page->document(), palette());
    m_page->verticalScrollBar()->setValue(m_history.last().scrollPosition);
    m_page->setFocus();
    m_back->setEnabled(m_history.size() > 1);
}

void showHelp(HelpPanel panel) {
    Services& state = services();
    // Without the help file, a request for help does nothing.
    if (!state.help.isLoaded())
        return;
    // The viewer is kept from then on, and with it the history.
    if (!state.helpViewer)
        state.helpViewer = std::make_unique<HelpViewer>(state.help);
    state.helpViewer->showPanel(panel);
    bringForward(*state.helpViewer);
}

QPushButton* makeHelpButton(HelpPanel panel, const QString& text) {
    QPushButton* button = makeButton(text, "help");
    QObject::connect(button, &QPushButton::clicked, [panel] { showHelp(panel); });
    return button;
}

void setHelpPanel(QWidget* widget, HelpPanel panel) {
    // A key that nobody wants climbs from the focus to the window, so the innermost panel wins.
    hookEvent(widget, QEvent::KeyPress, [panel](QEvent* event) {
        const bool isHelpKey = static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1;
        if (isHelpKey) {
            // Accepting the key keeps it from climbing on to a parent that has a panel of its own.
            event->accept();
            showHelp(panel);
        }
        return isHelpKey;
    });
}

} // namespace tkraall
