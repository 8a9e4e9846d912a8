// The yardstick for starting up and ending: as many frameless text fields as the argument says, and nothing
// else. SIGTERM ends its event loop, after which it closes its windows as any Qt program does.

#include <QApplication>
#include <QPlainTextEdit>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <list>

namespace {

int signalled[2] = {-1, -1};

void quitOnSignal() {
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalled);
    struct sigaction action {};
    action.sa_handler = [](int) { (void)!::write(signalled[0], "", 1); };
    ::sigaction(SIGTERM, &action, nullptr);
    auto* notifier = new QSocketNotifier(signalled[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, &QApplication::quit);
}

} // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    quitOnSignal();
    std::list<QPlainTextEdit> fields(QApplication::arguments().value(1).toUInt());
    int index = 0;
    for (QPlainTextEdit& field : fields) {
        field.setWindowFlag(Qt::FramelessWindowHint);
        field.setPlainText(QString("Note %1\nMilk, eggs and a loaf of bread").arg(index));
        // Twenty to a row and eleven rows, over and over, as bench::notesFile() lays them out.
        field.setGeometry(index % 20 * 50, index / 20 % 11 * 80, 200, 150);
        field.show();
        ++index;
    }
    return QApplication::exec();
}
