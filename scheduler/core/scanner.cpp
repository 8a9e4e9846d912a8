/*
 * Runs one scan over the stored items in turns on the event loop. scan() lists the ids of items
 * that have something to do, and takeTurn() works through them until its time is up. carryOut()
 * and fire() act on each item and gather the results in a Turn, which is then recorded, logged and
 * signalled in that order. The timer starts the next turn while ids are left.
 */
#include "scheduler/core/scanner.h"

#include "platform/core/date_texts.h"
#include "scheduler/core/log_file.h"
#include "services/core/event_types.h"
#include "services/core/item_keys.h"
#include "services/core/log_settings.h"
#include "services/core/recurrence.h"
#include "services/core/start_options.h"

#include <QDeadlineTimer>

namespace tkrapim {
namespace {

using Action = ScanStep::Action;

/// Starting programs is what takes time; deciding about thousands of items does not.
constexpr std::chrono::milliseconds longestTurn{50};

QString statusWithTime(const QString& what, GuiDateTime when) {
    return QString("%1: %2 (%3)").arg(what, GuiDate(when), GuiTime(when));
}

} // namespace

Scanner::Scanner(ItemStore& store, EventLog& log, ScanServices services)
    : m_store(store), m_log(log), m_services(std::move(services)) {
    // The timer is active only between turns, which is what isRunning() tests. With no interval
    // set it fires as soon as the event loop has dealt with its pending events.
    m_nextTurn.setSingleShot(true);
    connect(&m_nextTurn, &QTimer::timeout, this, &Scanner::takeTurn);
}

void Scanner::scan(GuiDateTime now) {
    if (isRunning())
        return;
    m_services.reportOnce(m_store.refresh());
    // Fixed for the whole scan: a turn that runs at 14:31 still works for 14:30 if the scan began
    // then.
    m_now = wholeMinute(now);
    m_playedEvents.clear();
    m_waiting.clear();
    for (const _SCHEDULED& item : m_store.items()) {
        // Ids are kept rather than pointers, because every record() may move the items in memory.
        if (scanStep(item, m_now).action != Action::Nothing)
            m_waiting.append(item.sID);
    }
    takeTurn();
}

void Scanner::stop() {
    m_nextTurn.stop();
    m_tunes.stop();
}

void Scanner::takeTurn() {
    const QDeadlineTimer deadline(longestTurn);
    Turn turn;
    while (!m_waiting.isEmpty()) {
        // Decided anew, since the user may have answered, edited or deleted the item between two turns.
        const _SCHEDULED* item = m_store.find(m_waiting.takeFirst());
        // The item may be gone, or snoozed within this very minute; its snooze must not lose a
        // minute to this scan.
        if (item && !(item->sSnooze > 0 && m_log.wasSnoozedAt(item->sID, m_now)))
            carryOut(scanStep(*item, m_now), turn);
        // Tested after the work, so each turn gets at least one item done even if a single launch
        // takes longer than the whole turn.
        if (deadline.hasExpired())
            break;
    }
    // Called even with no items, which gives changes left unwritten another try. It precedes the
    // signals, so that whoever shows the log finds the new rows.
    m_services.reportOnce(m_store.record(turn.items));
    writeLogs(turn);
    if (turn.wantsLogInFront)
        emit logWantedInFront();
    else if (turn.wantsLog)
        emit logWanted();
    if (!m_waiting.isEmpty())
        m_nextTurn.start();
}

void Scanner::carryOut(ScanStep step, Turn& turn) {
    _SCHEDULED& item = step.item;
    switch (step.action) {
    case Action::Nothing:
        return;
    case Action::Store:
        break;
    case Action::Wake:
        playOncePerScan(item.szEvent);
        turn.wantsLogInFront = true;
        break;
    case Action::Expire:
        // The item moves on before its status is set, since the remark holds only for the item as
        // it is stored. If no occurrence is left, record() removes the item and the remark goes
        // too.
        m_log.moveOn(item, m_now);
        m_log.setStatus(item, statusWithTime("Expired", m_now));
        break;
    case Action::Abandon:
        turn.wantsLogInFront = true;
        break;
    case Action::Fire:
        fire(item, turn);
        break;
    }
    turn.items.push_back(std::move(item));
}

void Scanner::fire(_SCHEDULED& item, Turn& turn) {
    const bool isLaunch = tkraall::isLaunchItem(item);
    (isLaunch ? turn.launched : turn.reminded).append(item.szTitle);
    // Noted before acknowledge() below, whose moveOn() needs it to leave this occurrence behind.
    // For a waiting reminder it serves the user's later answer.
    m_log.noteFired(item);
    playOncePerScan(item.szEvent);
    // Empty both for a launch that worked and for a plain reminder, so the tests below also ask
    // isLaunch.
    const std::optional<QString> notStarted = isLaunch ? m_services.launch(item) : std::nullopt;
    turn.wantsLog |= item.sAutoX != AUTOX_OFF;

    // Three cases need no answer and move on at once: an item with AUTOX_OFF, a program that
    // started, and a reminder that repeats too soon to wait.
    if (item.sAutoX == AUTOX_OFF || (isLaunch && !notStarted) || (!isLaunch && expiryMinutes(item) == 0)) {
        m_log.acknowledge(item, m_now);
    } else if (isLaunch) {
        // The item stays due, so every scan tries again.
        m_log.setStatus(item, statusWithTime("Failed launch", recurrence::storedOccurrence(item)) + " – " +
                                  *notStarted);
    } else {
        // From the next scan on, scanStep() counts this down.
        item.sAutoX = expiryMinutes(item);
        turn.wantsLogInFront = true;
    }
}

/// After a holiday a hundred reminders may be due, and their tunes would go on for minutes.
void Scanner::playOncePerScan(const QString& event) {
    // The list lasts for the whole scan, not just a turn, so ten due items of one event type sound
    // once.
    if (!m_playedEvents.contains(event)) {
        m_playedEvents.append(event);
        ReminderPlaySound(event);
    }
}

void Scanner::ReminderPlaySound(const QString& event) {
    if (readSettings(m_services.settings, tkraall::StartOptions::allOff()).sBeep)
        m_tunes.play(tkraall::readTune(m_services.settings, event));
}

void Scanner::writeLogs(const Turn& turn) const {
    // Most simply, a turn in which nothing fired does not need the settings.
    if (turn.reminded.isEmpty() && turn.launched.isEmpty())
        return;
    const auto settings = readSettings<tkraall::LogSettings>(m_services.settings);
    if (!settings.bLogToFile)
        return;
    // A log is not worth a message box on top of the reminder that it would have recorded.
    for (const auto& [stem, titles] : {std::pair{"pmevent", turn.reminded}, {"pmlaunch", turn.launched}}) {
        // Each log is written on its own: trouble with the first does not keep the second from
        // being tried, and an empty list writes nothing.
        if (const Status status =
                appendToLog(m_services.dataPath(stem), titles, m_now, settings.lMaxFileSize);
            !status)
            m_services.debug(status.message());
    }
}

} // namespace tkrapim
