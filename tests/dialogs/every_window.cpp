/*
 * Lists the windows for the tests, each as a name with a function that opens it in a running
 * Program. Building the list opens nothing; a window appears only when its function is called. All
 * entries leave needsPrinter at false.
 */
#include "tests/dialogs/every_window.h"

#include "tests/rig/widgets.h"

#include <QWindow>

#include <string_view>

namespace rig {
namespace {

QWidget* applet(Program& program, const char* item, const char* title) {
    return program.openApplet(item, title);
}

/// The Scheduler with one of its views in front.
auto schedulerShowing(const char* keys) {
    // The lambda copies the pointer, not the text, so the keys must outlive the list, as string
    // literals do.
    return [keys](Program& program) {
        QWidget* scheduler = applet(program, "Scheduler", "PM Tackoras - Scheduler");
        Program::press(scheduler, keys);
        return scheduler;
    };
}

QWidget* calculatorWithTape(Program& program) {
    QWidget* calculator = applet(program, "Calculator", "Calculator");
    // openApplet has already given the window the keyboard. The string_view ends before the
    // terminating null, which a loop over the bare literal would send as a seventh key.
    for (const char key : std::string_view("t12+3="))
        QTest::keyClick(calculator->windowHandle(), key);
    settle();
    return calculator;
}

} // namespace

const std::vector<DialogWay>& everyWindow() {
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid.
    static const std::vector<DialogWay> ways = {
        {"Icon", [](Program&) { return waitForWindow("PM Tackoras"); }},
        {"Note", [](Program&) { return Program::note(); }},
        {"SchedulerWithSchedule", schedulerShowing("Ctrl+1")},
        {"SchedulerWithCalendar", schedulerShowing("Ctrl+2")},
        {"SchedulerWithUsage", schedulerShowing("Ctrl+3")},
        {"EventLog",
         [](Program& program) { return applet(program, "Event log", "PM Tackoras - Event Log"); }},
        {"Clock", [](Program& program) { return applet(program, "Clock", "Clock"); }},
        {"Stopwatch", [](Program& program) { return applet(program, "Stopwatch", "Stopwatch"); }},
        {"AddressBook",
         [](Program& program) { return applet(program, "Address book", "PM Tackoras - Address Book"); }},
        {"CalculatorWithTape", calculatorWithTape},
        {"Help",
         [](Program& program) {
             program.chooseFromIcon({"Help"});
             return waitForWindow("PM Tackoras Help");
         }},
    };
    return ways;
}

} // namespace rig
