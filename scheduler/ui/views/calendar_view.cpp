/*
 * Shows one month and lets the user turn it by buttons, grid or menu. m_page holds the month and
 * the selected day; handlers change it first, then refresh what depends on it, and then emit a
 * signal. Calendar_Write() brings title and marks into line with the page and the store, and it is
 * needed whenever the month or the items have changed.
 */
#include "scheduler/ui/views/calendar_view.h"

#include "scheduler/ui/views/sign_button.h"
#include "tkraall.h"

#include <QBoxLayout>
#include <QContextMenuEvent>

namespace tkrapim {
namespace {

constexpr QRgb greyedOutColour = 0x808080;

// Relies on the twelve month commands being numbered in sequence: month 3 is CMD_JANUARY + 2.
// carryOut() does the reverse.
Command commandFor(int month) {
    return static_cast<Command>(CMD_JANUARY + month - 1);
}

} // namespace

CalendarView::CalendarView(const ItemStore& store)
    : m_store(store), m_sheet(new QWidget), m_grid(new MonthGrid(m_page)) {
    setObjectName("calendar");
    setWindowIcon(tkraall::artwork("calendar"));
    tkraall::setHelpPanel(this, HELP_CALENDAR);

    m_sheet->setBackgroundRole(QPalette::Base);
    m_sheet->setAutoFillBackground(true);
    auto* sheetLayout = new QVBoxLayout(m_sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 4);
    sheetLayout->setSpacing(0);
    sheetLayout->addWidget(m_grid);
    sheetLayout->addLayout(makeNavigationRow());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_sheet);
    // Focus given to the view goes on to the grid.
    setFocusProxy(m_grid);

    connect(m_grid, &MonthGrid::cellClicked, this, &CalendarView::selectCell);
    connect(m_grid, &MonthGrid::dayWanted, this, &CalendarView::Calendar_SelectDay);
    connect(m_grid, &MonthGrid::entered, this, &CalendarView::createRequested);
    Calendar_Write();
}

QLayout* CalendarView::makeNavigationRow() {
    const struct {
        Sign sign;
        const char* name;
        const char* title;
        // Months to move by; 0 stands for a jump to today.
        int months;
    } steps[] = {
        {Sign::FarBack, "yearBack", "Previous year", -12}, {Sign::Back, "monthBack", "Previous month", -1},
        {Sign::Diamond, "thisMonth", "This month", 0},     {Sign::On, "monthOn", "Next month", 1},
        {Sign::FarOn, "yearOn", "Next year", 12},
    };
    // Each button stands under one of the five middle columns.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    row->addStretch(1);
    for (const auto& step : steps) {
        auto* button = new SignButton(step.sign, step.title, step.name);
        // With their own width ignored and equal stretch, the five buttons and the two ends divide
        // the row into seven equal parts.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, [this, months = step.months] {
            // Counting from the first of the month keeps the day valid, since every month has a
            // first.
            turnTo(months == 0 ? QDate::currentDate() : m_page.firstDay().addMonths(months));
        });
        row->addWidget(button, 1);
    }
    row->addStretch(1);
    return row;
}

void CalendarView::Calendar_Write() {
    setWindowTitle(m_page.title());
    m_grid->setMarks(markedDays(m_store.items(), m_page.firstDay()));
}

void CalendarView::setGreyedOut(bool greyedOut) {
    // A fresh palette sets no colours of its own, so leaving the grey state lets the sheet inherit
    // the usual ones again.
    QPalette colours;
    if (greyedOut) {
        colours.setColor(QPalette::Base, greyedOutColour);
        colours.setColor(QPalette::Text, Qt::black);
    }
    m_sheet->setPalette(colours);
    // The sheet is disabled but not the view itself, which therefore still receives the request
    // for its menu.
    m_sheet->setEnabled(!greyedOut);
}

void CalendarView::Calendar_SelectDay(QDate day) {
    const QDate shownBefore = m_page.firstDay();
    m_page = CalendarPage(day);
    // Marking goes through the stored items, so it is left out while the month stays the same; the
    // repaint below is enough to move the selection.
    if (m_page.firstDay() != shownBefore)
        Calendar_Write();
    m_grid->update();
    emit selectionChanged();
}

void CalendarView::selectCell(int cell) {
    m_page.selectCell(cell);
    m_grid->update();
    emit selectionChanged();
}

void CalendarView::turnTo(QDate day) {
    m_page.turnTo(day);
    Calendar_Write();
    // The click may have left the focus on the button; the grid gets it back for the keyboard.
    m_grid->setFocus();
    emit selectionChanged();
}

void CalendarView::contextMenuEvent(QContextMenuEvent* event) {
    Calendar_ContextMenu(event->globalPos());
}

void CalendarView::Calendar_ContextMenu(QPoint global) {
    auto* menu = tkraall::PopupMenu::load(MENU_CALENDAR, this);
    if (!menu)
        return;
    menu->item(commandFor(m_page.month()))->setChecked(true);
    // The months follow the sheet, so a greyed-out calendar opens its menu but cannot be turned
    // from it.
    for (int month = 1; month <= 12; ++month)
        menu->item(commandFor(month))->setEnabled(m_sheet->isEnabled());
    menu->item(CMD_CREATE_ON_DAY)->setEnabled(selectedDay().isValid());
    connect(menu, &tkraall::PopupMenu::chosen, this, &CalendarView::carryOut);
    menu->showAt(global, CMD_JANUARY);
}

void CalendarView::carryOut(Command command) {
    if (command == CMD_CREATE_ON_DAY) {
        emit createRequested();
    } else if (command == CMD_CLOSE_SCHEDULER) {
        emit closeRequested();
    } else if (command >= CMD_JANUARY && command <= CMD_DECEMBER) {
        // Unlike turnTo(), this emits monthChosen() alone and does not call Calendar_Write(); the
        // title and marks wait for that call.
        m_page.setMonth(command - CMD_JANUARY + 1);
        emit monthChosen();
    }
}

} // namespace tkrapim
