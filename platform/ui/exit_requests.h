#pragma once

#include <QObject>

inline namespace platform {

/// Turns the ways in which the outside world ends a program into signals, so that all of them can be the
/// ordinary Exit. There is one, made after the QApplication.
class ExitRequests : public QObject {
    Q_OBJECT

public:
    /// The first thing for main() to do: from now on a SIGTERM, SIGINT or SIGHUP waits for the event loop.
    static void catchSignals();

    ExitRequests();
    ~ExitRequests() override;

signals:
    /// One of those signals, or the end of the desktop session.
    void exitRequested();
    /// The user is logging out, but may still think better of it.
    void saveRequested();
    /// The X server has gone. The process ends, with code 0, when the receivers return.
    void displayLost();
};

} // namespace platform
