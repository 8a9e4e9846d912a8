#pragma once

#include "platform/core/tune_player.h"
#include "scheduler/core/event_log.h"
#include "scheduler/core/scan_step.h"

#include <QTimer>

namespace tkrapim {

/// The scan of each minute: it does what scanStep() says for every item. It launches, plays, logs and stores,
/// and leaves the window to whoever follows its signals.
///
/// It runs on the main thread, so the user's changes never cross its own. A scan that has much to do works in
/// short turns, each stored in one transaction, and lets the windows have the time between them.
class Scanner : public QObject {
    Q_OBJECT

public:
    Scanner(ItemStore& store, EventLog& log);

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
    GuiDateTime m_now = 0;
    QList<qint16> m_waiting;
    QStringList m_playedEvents;
    QTimer m_nextTurn;
    TunePlayer m_tunes;
};

} // namespace tkrapim
