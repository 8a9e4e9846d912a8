#pragma once

#include "platform/core/profile.h"
#include "platform/core/tune_player.h"
#include "scheduler/core/event_log.h"
#include "scheduler/core/scan_step.h"

#include <QTimer>

#include <functional>
#include <optional>

namespace tkrapim {

/// What the scan asks of the rest of the program. The library hands in the shared services; a test hands in
/// what it wants to watch.
struct ScanServices {
    /// tkraall.ini: whether tunes sound, each event type's tune, and whether pmevent.log and pmlaunch.log are
    /// kept. It is read at each scan, so a change counts at once.
    const Profile& settings;
    /// The full path of a log, such as "pmevent", in the data folder.
    std::function<QString(const QString& stem)> dataPath;
    /// Starts the item's program or opens its desktop object without troubling the user. Gives nothing if
    /// that worked, else the reason, such as "No such file or directory".
    std::function<std::optional<QString>(const _SCHEDULED& item)> launch;
    /// Tells the user how reading and storing the items went, unless they know of that trouble already. It is
    /// given the successes too, since they end a trouble.
    std::function<void(const Status& status)> reportOnce;
    /// A line for the debugging log, for trouble that is not worth a message.
    std::function<void(const QString& text)> debug;
};

/// The scan of each minute: it does what scanStep() says for every item. It launches, plays, logs and stores,
/// and leaves the window to whoever follows its signals, and the desktop and the user's messages to its
/// ScanServices.
///
/// It runs on the main thread, so the user's changes never cross its own. A scan that has much to do works in
/// short turns, each stored in one transaction, and lets the windows have the time between them.
class Scanner : public QObject {
    Q_OBJECT

public:
    Scanner(ItemStore& store, EventLog& log, ScanServices services);

    /// Does nothing while the last scan is still running.
    void scan(GuiDateTime now);
    bool isRunning() const { return m_nextTurn.isActive(); }
    /// Ends the scan and the tunes. Items that were not reached are still due at the next one.
    void stop();

    /// Plays the event type's tune in the background, if tunes are switched on.
    void ReminderPlaySound(const QString& event);

signals:
    /// The Event Log should be on the screen, wherever it lies among the windows.
    void logWanted();
    /// It should be in front of them.
    void logWantedInFront();

private:
    /// What one turn has gathered, to be stored and told at its end.
    struct Turn {
        std::vector<_SCHEDULED> items;
        QStringList reminded;
        QStringList launched;
        bool wantsLog = false;
        bool wantsLogInFront = false;
    };

    void takeTurn();
    void carryOut(ScanStep step, Turn& turn);
    void fire(_SCHEDULED& item, Turn& turn);
    void playOncePerScan(const QString& event);
    void writeLogs(const Turn& turn) const;

    ItemStore& m_store;
    EventLog& m_log;
    ScanServices m_services;
    GuiDateTime m_now = 0;
    QList<qint16> m_waiting;
    QStringList m_playedEvents;
    QTimer m_nextTurn;
    TunePlayer m_tunes;
};

} // namespace tkrapim
