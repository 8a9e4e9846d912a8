// crash_saver FOLDER NOTES ALARMS ITEMS ADDRESSES
//
// Saves notes, parked notes, scheduled items and addresses in FOLDER through the program's own stores, one
// kind after the other, until it is killed. The numbers say how many saves of each kind the files hold
// already. Each save that has returned is told on standard output as a line such as "items 17", and only
// then does the next one begin.

#include "tests/crash/stores.h"

#include <unistd.h>

#include <cstdio>

namespace crash {
namespace {

[[noreturn]] void fail(Kind kind, const QString& message) {
    std::fprintf(stderr, "crash_saver: %s: %s\n", qPrintable(nameOf(kind)), qPrintable(message));
    std::fflush(stderr);
    _exit(1);
}

void tell(const Workload& workload) {
    const QByteArray line = QString("%1 %2\n").arg(nameOf(workload.kind())).arg(workload.saves()).toLatin1();
    if (::write(STDOUT_FILENO, line.constData(), line.size()) != line.size())
        _exit(1);
}

} // namespace
} // namespace crash

int main(int argc, char* argv[]) {
    using namespace crash;
    if (argc != 2 + std::ssize(allKinds)) {
        std::fprintf(stderr, "usage: crash_saver FOLDER NOTES ALARMS ITEMS ADDRESSES\n");
        return 2;
    }
    std::vector<Workload> workloads;
    for (std::size_t index = 0; index < allKinds.size(); ++index)
        workloads.push_back(Workload::after(allKinds[index], QByteArray(argv[2 + index]).toInt()));

    Stores stores(QString::fromLocal8Bit(argv[1]));
    if (!stores.opening())
        fail(workloads.front().kind(), stores.opening().message());
    for (;;) {
        for (Workload& workload : workloads) {
            if (const Status saved = stores.save(workload); !saved)
                fail(workload.kind(), saved.message());
            workload.advance();
            tell(workload);
        }
    }
}
