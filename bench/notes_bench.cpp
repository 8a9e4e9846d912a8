#include "bench/note_files.h"
#include "bench/process_figures.h"
#include "bench/ratios.h"
#include "main/core/alarm_store.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"
#include "tests/rig/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

using namespace std::chrono_literals;

/// The time until the window manager has put up that many windows, and the memory then.
void measureStart(benchmark::State& state, const rig::Desktop& desktop, rig::ChildProcess& process,
                  const QString& program, const QStringList& arguments, int windowCount) {
    rig::ChildProcess spy;
    spy.setVariable("DISPLAY", desktop.display());
    spy.launch("xprop", {"-root", "-spy", "_NET_CLIENT_LIST"});
    spy.waitForReadyRead();
    while (state.KeepRunning()) {
        QElapsedTimer clock;
        clock.start();
        process.launch(program, arguments);
        while (!spy.canReadLine() || spy.readLine().count("0x") < windowCount) {
            if (!spy.canReadLine() && !spy.waitForReadyRead())
                qFatal("the windows did not come up");
        }
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        QThread::sleep(1); // for the painting
        state.counters["kB"] = bench::proportionalSetSize(process);
    }
}

void bare(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    const rig::Desktop desktop;
    rig::ChildProcess process;
    process.setVariable("DISPLAY", desktop.display());
    process.setVariable("QT_QPA_PLATFORM", "xcb");
    measureStart(state, desktop, process, QCoreApplication::applicationDirPath() + "/bare_notes",
                 {QString::number(count)}, count);
}

void notes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range());
    const rig::TempFolder folder;
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    // The very first start has the settings to make.
    program.startUp();
    program.exitByMenu();
    folder.write("rivlet.dat", bench::notesFile(count));
    measureStart(state, desktop, program, rig::installedFile("tkramain"), {}, count + 1);
}

/// The calls that a program makes on the files of one folder, as strace writes them down: one to a line,
/// with the path of the file behind each descriptor.
class FileCalls {
public:
    explicit FileCalls(const QString& folder) : m_folder(QRegularExpression::escape(folder) + "[/>\"]") {}

    /// What runs the program and writes the calls down, without stopping it at those that are not wanted.
    QStringList tracer() const {
        const QStringList options{"--seccomp-bpf", "-f", "-qq", "-y", "-e", "trace=openat,write"};
        return QStringList{"strace"} + options + QStringList{"-o", m_log.path("calls")};
    }

    /// Counts only the calls that follow.
    void startCounting() { m_counted = calls().size(); }

    /// Transactions that changed tkraall.ini: each makes a rollback journal, and deletes it at its commit.
    /// One that changes nothing writes nothing, and is not counted.
    double profileChanges() const { return count(R"(^\d+ +openat\(.*/tkraall\.ini-journal", [^)]*O_CREAT)"); }
    /// Files made to be written, other than the profiles' and their journals: a save writes a new file and
    /// puts it in the old one's place.
    double filesWritten() const { return count(R"(^\d+ +openat\((?!.*\.ini).*O_(CREAT|TMPFILE))"); }
    /// The calls that write to those files.
    double writeCalls() const { return count(R"(^\d+ +write\(\d+<)" + m_folder); }

private:
    QStringList calls() const {
        const QRegularExpression inFolder(m_folder);
        QStringList calls = QString::fromUtf8(m_log.read("calls")).split('\n');
        calls.removeIf([&inFolder](const QString& line) { return !inFolder.match(line).hasMatch(); });
        return calls;
    }

    double count(const QString& pattern) const {
        const QRegularExpression call(pattern);
        const QStringList all = calls();
        return static_cast<double>(
            std::count_if(all.begin() + m_counted, all.end(),
                          [&call](const QString& line) { return call.match(line).hasMatch(); }));
    }

    QString m_folder;
    rig::TempFolder m_log;
    qsizetype m_counted = 0;
};

qsizetype visibleWindows(const rig::Desktop& desktop, const QString& titlePattern) {
    return desktop.run("xdotool", {"search", "--onlyvisible", "--name", titlePattern})
        .split('\n', Qt::SkipEmptyParts)
        .size();
}

/// Parks that many notes under alarms that went off the day before, while the program was not running.
void parkNotes(const QString& settingsFile, int count) {
    Profile settings(settingsFile);
    tkramain::AlarmStore alarms(settings);
    const QDate yesterday = QDate::currentDate().addDays(-1);
    for (int index = 0; index < count; ++index) {
        const tkramain::Note note{QString("Parked %1\nCall the garage").arg(index),
                                  defaultFontName,
                                  {index * 50, 100, 200, 150},
                                  tkraall::notePaperColour,
                                  tkraall::noteTextColour};
        const tkramain::AlarmMinute minute{yesterday.year(), yesterday.month(), yesterday.day(), 9, index};
        if (!alarms.Alarm_Store(note, minute))
            qFatal("the alarms could not be set");
    }
}

/// 200 notes: 180 in the notes file, and 20 parked by alarms that come due at the program's first look at
/// them, a minute after its start. Counts what is written while the 180 are loaded, at a save after a key,
/// and while the 20 come back.
void fileWork(benchmark::State& state) {
    constexpr int openNotes = 180;
    constexpr int parkedNotes = 20;
    // Longer than the pause before a save, so that a write that should not come has come.
    constexpr auto stillness = 4s;
    const rig::TempFolder folder;
    const rig::Desktop desktop;
    rig::InstalledProgram program(desktop, folder.path());
    program.startUp();
    program.exitByMenu();
    folder.write("rivlet.dat", bench::notesFile(openNotes));
    parkNotes(folder.path("tkraall.ini"), parkedNotes);

    while (state.KeepRunning()) {
        FileCalls calls(folder.path());
        program.startUp({}, calls.tracer());
        rig::waitOrThrow([&] { return visibleWindows(desktop, "^Note ") == openNotes; }, "the notes");
        bench::pause(stillness);
        state.counters["loadingChanges"] = calls.profileChanges();
        state.counters["loadingFiles"] = calls.filesWritten();

        calls.startCounting();
        desktop.waitForFocus(desktop.waitForWindow(QString("Note %1").arg(openNotes - 1)));
        desktop.type("#");
        rig::waitOrThrow([&] { return folder.read("rivlet.dat").contains('#'); }, "the save");
        bench::pause(stillness);
        state.counters["saveFiles"] = calls.filesWritten();
        state.counters["saveWrites"] = calls.writeCalls();
        state.counters["saveChanges"] = calls.profileChanges();
        if (visibleWindows(desktop, "^Parked ") > 0) {
            state.SkipWithError("the alarms came during the save: the start took more than a minute");
            break;
        }

        calls.startCounting();
        rig::waitOrThrow([&] { return visibleWindows(desktop, "^Parked ") == parkedNotes; }, "the alarms");
        bench::pause(stillness);
        state.counters["alarmChanges"] = calls.profileChanges();
        state.counters["alarmFiles"] = calls.filesWritten();
        program.exitByMenu();
    }
}

void withOneToManyNotes(benchmark::internal::Benchmark* run) {
    run->Arg(1)
        ->Arg(50)
        ->Arg(200)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5);
}

BENCHMARK(bare)->Apply(withOneToManyNotes);
BENCHMARK(notes)->Apply(withOneToManyNotes);
BENCHMARK(fileWork)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

std::vector<bench::Target> bench::targets() {
    return {
        {"starting with 50 notes / a bare program with 50 text fields", "notes/50", "bare/50", 1.3},
        {"memory with 50 notes / that of the bare program", "notes/50:kB", "bare/50:kB", 1.5},
        {"changes to tkraall.ini while 180 notes are loaded, with 20 parked", "fileWork:loadingChanges", "",
         1},
        {"files written while they are loaded", "fileWork:loadingFiles", "", 0},
        {"files written by a save of 180 notes after a key", "fileWork:saveFiles", "", 1},
        {"write calls of that save", "fileWork:saveWrites", "", 1},
        {"changes to tkraall.ini at that save", "fileWork:saveChanges", "", 0},
        {"changes to tkraall.ini while 20 parked notes come back at once", "fileWork:alarmChanges", "", 2},
        {"files written while they come back", "fileWork:alarmFiles", "", 1},
    };
}
