/*
 * Starts the program and runs its event loop. It checks for a display, gives way to an instance
 * already running for the same data folder, then starts the shared services and the shell and
 * connects exit requests to them. The order of the local objects matters, since they are destroyed
 * in reverse.
 */
#include "main/ui/shell.h"
#include "platform/core/files.h"
#include "platform/core/single_instance.h"
#include "platform/ui/exit_requests.h"
#include "tkraall.h"

#include <QApplication>
#include <QScopeGuard>

#include <cstdio>

namespace {

/// Our windows place themselves, which only X11 allows; under Wayland that means XWayland.
/// It is passed as an argument, since a variable would be handed down to the programs that we start.
std::vector<char*> argumentsForQt(char* program) {
    // Static and writable, because Qt keeps the pointers and takes them as plain char*.
    static char option[] = "-platform";
    static char x11[] = "xcb";
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {program};
    return {program, option, x11};
}

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char* argv[]) {
    ExitRequests::catchSignals();
    if (!hasDisplay()) {
        std::fputs("PM Tackoras needs a desktop, but DISPLAY is not set.\n", stderr);
        return 1;
    }
    // Read from argv directly, since Qt is given only the program name and the platform option.
    const bool debugging = argc > 1 && qstrcmp(argv[1], "-debug") == 0;

    std::vector<char*> arguments = argumentsForQt(argv[0]);
    int argumentCount = static_cast<int>(arguments.size());
    // Ends the list as argv does, without being counted: the count stays 1 or 3. It has to come
    // before data() is taken, as the vector may move when it grows.
    arguments.push_back(nullptr);
    const QApplication application(argumentCount, arguments.data());
    QApplication::setApplicationName("tkramain");
    // Notes and dialogs come and go, so only leave ends the event loop.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString dataFolder = currentFolder();
    const SingleInstance instance(dataFolder);
    if (!instance.isFirst())
        return 0;

    const ExitRequests requests;
    tkraall::start(dataFolder, debugging);
    // Set up before the shell, so that the services stop only after the shell is gone.
    const auto stopServices = qScopeGuard(tkraall::stop);
    tkramain::Shell shell;

    const auto leave = [] { QApplication::exit(0); };
    QObject::connect(&shell, &tkramain::Shell::exited, leave);
    QObject::connect(&requests, &ExitRequests::exitRequested, leave);
    QObject::connect(&requests, &ExitRequests::saveRequested, &shell, &tkramain::Shell::saveState);
    QObject::connect(&requests, &ExitRequests::displayLost, &shell, &tkramain::Shell::shutDown);
    QObject::connect(&instance, &SingleInstance::startedAgain, &shell, &tkramain::Shell::bringIconForward);
    return QApplication::exec();
}
