/*
 * Shows the log's rows and turns buttons and keys into calls on the EventLog. Rows flow one way:
 * the log signals a change, and the list is filled again from it. An action first fetches the
 * selected item, then hands it or its sID to the log and reports the status that comes back.
 * Settings are read once in the constructor and written on closing or when a style is chosen. The
 * stored place rests on m_firstHeight and m_liftedBy, which restoreSettings() and toggleDetails()
 * keep up to date.
 */
#include "scheduler/ui/event_log_window.h"

#include "platform/ui/controls.h"
#include "platform/ui/placement.h"
#include "platform/ui/windows.h"
#include "scheduler/ui/event_list.h"
#include "scheduler/ui/snooze_dialog.h"
#include "tkraall.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>

namespace tkrapim {
namespace {

constexpr int detailLines = 5;

// An invalid QColor stands for the desktop's own colour. storedFormOf() maps it back to the same
// stored value, so that choice survives a round trip through the settings.
QColor colourOf(qint32 stored) {
    return stored == EventLogSettings::desktopColour ? QColor() : colourFromStored(stored);
}

qint32 storedFormOf(const QColor& colour) {
    return colour.isValid() ? storedColour(colour) : EventLogSettings::desktopColour;
}

} // namespace

EventLogWindow::EventLogWindow(EventLog& log)
    : m_log(log), m_settings(readSettings<EventLogSettings>(tkraall::settings())), m_list(new EventList),
      m_style(new StyleChooser(m_list, StyleChooser::Scope::FontAndColours)), m_details(new QPlainTextEdit) {
    setWindowTitle("PM Tackoras - Event Log");
    setWindowIcon(tkraall::artwork("event-log"));
    tkraall::setHelpPanel(this, HELP_EVENT_LOG);

    m_details->setObjectName("detailsText");
    m_details->setAccessibleName("Details");
    m_details->setReadOnly(true);
    // A fixed height also sets the maximum height, which toggleDetails() reads while the box is
    // still hidden.
    m_details->setFixedHeight(detailLines * fontMetrics().lineSpacing());
    m_details->hide();

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    top->addWidget(m_list, 1);
    top->addLayout(makeButtons());
    layout->addWidget(m_details);

    connect(m_list, &EventList::rowChosen, this, &EventLogWindow::acknowledge);
    connect(&m_log, &EventLog::rowsChanged, this, [this] { m_list->setRows(m_log.rows()); });
    // The signal tells of later changes, so the rows that are there already are fetched here.
    m_list->setRows(m_log.rows());

    m_style->installContextMenu();
    connect(m_style, &StyleChooser::chosen, this, &EventLogWindow::saveSettings);
    restoreSettings();
}

QBoxLayout* EventLogWindow::makeButtons() {
    auto* column = new QVBoxLayout;
    const auto add = [this, column](const QString& text, const QString& name, auto action) {
        QPushButton* button = makeButton(text, name);
        button->setAutoDefault(true); // Enter presses it while it has the focus
        connect(button, &QPushButton::clicked, this, action);
        column->addWidget(button);
        return button;
    };
    add("~Snooze...", "snooze", &EventLogWindow::snooze);
    add("~Update", "update", &EventLogWindow::acknowledge);
    m_detailsButton = add("~Details >>", "details", &EventLogWindow::toggleDetails);
    // This target is a signal, so the click is simply passed on to whoever is connected to it.
    add("Sch~eduler", "scheduler", &EventLogWindow::schedulerRequested);
    column->addStretch();
    add("C~lose", "close", &QWidget::close);
    add("~Help", "help", [] { tkraall::showHelp(HELP_EVENT_LOG); });
    return column;
}

void EventLogWindow::restoreSettings() {
    // Sized before the list has its own font, so that the lower edge comes back to where it was.
    if (const auto& corner = m_settings.acoord)
        restorePosition(*this, corner->at(0), corner->at(1));
    else
        tkraall::Dialog_Center(this);
    // saveSettings() subtracts this height. It is read before setStyle(), because a larger font
    // could change the height.
    m_firstHeight = height();
    m_style->setStyle(
        {m_settings.szfont, colourOf(m_settings.lcolours[0]), colourOf(m_settings.lcolours[1])});
}

void EventLogWindow::saveSettings() {
    // In any other state acoord keeps its last value; font and colours are stored all the same.
    if (isInNormalState(*this)) {
        // The window comes back at its first size and without the details, below the same title bar.
        const StoredRect place = storedGeometry(*this);
        // y is the lower edge, counted upwards, so y + cy is the upper one. A window at y 300, 400
        // high, that opens a strip of 100 and is lifted by 40 stands at y 240 with cy 500: 240 +
        // 500 - 400 - 40 gives 300 again.
        m_settings.acoord = {place.x, place.y + place.cy - m_firstHeight - m_liftedBy};
    }
    const TextStyle& style = m_style->style();
    // Text first, then background, as restoreSettings() reads them.
    m_settings.lcolours = {storedFormOf(style.text), storedFormOf(style.background)};
    m_settings.szfont = style.font;
    ProfileChanges changes;
    m_settings.write(changes);
    tkraall::remember(changes);
}

// The event stays accepted, as Qt delivers it, so the window goes on to hide after the settings
// are stored.
void EventLogWindow::closeEvent(QCloseEvent*) {
    saveSettings();
}

void EventLogWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does.
    if (event->matches(QKeySequence::Cancel))
        close();
    else
        QWidget::keyPressEvent(event);
}

std::optional<_SCHEDULED> EventLogWindow::selectedItem(const QString& otherwise) {
    std::optional<_SCHEDULED> item = m_list->selectedItem();
    if (!item)
        tkraall::MBox(this, "ok", "i", 0, {}, "Item not selected. " + otherwise);
    return item;
}

void EventLogWindow::snooze() {
    const std::optional<_SCHEDULED> item = selectedItem("Unable to snooze.");
    if (!item)
        return;
    auto* dialog = new SnoozeDialog(GuiNow(), this);
    // The item is captured as a copy, since the rows may change while the dialog is open. The time
    // is read afresh at the end: 10:05 confirmed at 10:03 snoozes for 2 minutes, while at 10:06 it
    // gives -1 and the message.
    connect(dialog, &QDialog::finished, this, [this, dialog, shown = *item] {
        const GuiDateTime now = GuiNow();
        if (const int minutes = dialog->minutesFrom(now); minutes > 0)
            tkraall::report(this, m_log.snooze(shown, static_cast<qint16>(minutes), now));
        else
            tkraall::MBox(this, "ok", "e", 0, {},
                          "Snooze time is less than or equal to current system time.");
    });
    openDialog(dialog);
}

// Runs for the Update button as well as for a row chosen in the list.
void EventLogWindow::acknowledge() {
    if (const std::optional<_SCHEDULED> item = selectedItem("Nothing to update."))
        tkraall::report(this, m_log.EventLog_Update(item->sID, GuiNow()));
}

void EventLogWindow::toggleDetails() {
    const std::optional<_SCHEDULED> item = selectedItem("Nothing to show.");
    if (!item)
        return;
    const bool opens = m_details->isHidden();
    // Showing the box adds its own height and one more gap of the layout.
    const int strip = m_details->maximumHeight() + layout()->spacing();
    const QSize wanted = size() + QSize(0, opens ? strip : -strip);
    m_details->setPlainText(item->szProgNote);
    m_details->setVisible(opens);
    m_detailsButton->setText(mnemonic(opens ? "~Details <<" : "~Details >>"));
    // Brings the layout's minimum size up to date first; with the old one, the window could not
    // shrink when the details close.
    layout()->activate();
    if (!isInNormalState(*this))
        return;
    // It grows downwards, unless the screen ends there.
    QRect place(geometry().topLeft(), wanted);
    // Both bottoms are the last pixel inside, so their difference is exact: 1050 against 1020
    // lifts the window by 30.
    if (opens)
        m_liftedBy = std::max(place.bottom() - screen()->availableGeometry().bottom(), 0);
    // Closing moves the window down again by what opening had lifted it, and sets that amount back
    // to 0.
    setGeometry(place.translated(0, opens ? -m_liftedBy : std::exchange(m_liftedBy, 0)));
}

} // namespace tkrapim
