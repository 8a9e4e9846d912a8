#include "platform/ui/exit_requests.h"

#include "platform/ui/event_hook.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

inline namespace platform {
namespace {

// Handlers of signals and of Qt's messages are given no context, so theirs is kept here.
int signalCounter = -1;
ExitRequests* instance = nullptr;
QtMessageHandler previousMessageHandler = nullptr;

void countSignal(int) {
    const int interrupted = errno;
    eventfd_write(signalCounter, 1);
    errno = interrupted;
}

/// A session with no session manager ends by stopping the X server. Qt then calls exit(1) on the spot, and
/// this warning is the only notice that it gives.
void watchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith("The X11 connection broke") && QThread::currentThread() == instance->thread()) {
        emit instance->displayLost();
        std::_Exit(0);
    }
    previousMessageHandler(type, context, text);
}

} // namespace

void ExitRequests::catchSignals() {
    signalCounter = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, countSignal);
    // A write that fails is reported like any other; it must not kill the program. Unlike SIG_IGN,
    // an empty handler is not handed down to the programs that we start.
    for (const int signal : {SIGPIPE, SIGXFSZ})
        std::signal(signal, [](int) {});
}

ExitRequests::ExitRequests() {
    instance = this;
    previousMessageHandler = qInstallMessageHandler(watchForLostDisplay);

    auto* notifier = new QSocketNotifier(signalCounter, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        eventfd_read(signalCounter, &count);
        emit exitRequested();
    });

    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &ExitRequests::saveRequested);
    // The session manager would start us again in the wrong folder, which is to say with the wrong data.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    // Left alone, Qt would close the windows one by one, and the applets would not be resumed.
    hookEvent(qGuiApp, QEvent::Quit, [](QEvent*) {
        if (instance)
            emit instance->exitRequested();
        return instance != nullptr;
    });
}

ExitRequests::~ExitRequests() {
    qInstallMessageHandler(previousMessageHandler);
    instance = nullptr;
}

} // namespace platform
