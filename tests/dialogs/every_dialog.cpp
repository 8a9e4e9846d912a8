/*
 * Builds the table of ways to reach the program's dialogs, which the parameterised dialog tests
 * run through one by one. Each way starts from a fresh Program, drives it by keys and menus as a
 * user would, and returns the window it ends at. Small helpers do the common first steps, such as
 * opening an applet or the menu of an address, and the longer ways chain them. The ways rely on
 * the data that Program starts with: one address in the book and one item in the event log.
 */
#include "tests/dialogs/every_dialog.h"

#include "platform/ui/message_box.h"
#include "tests/rig/widgets.h"

#include <QAbstractItemView>
#include <QLabel>

#include <string_view>

namespace rig {
namespace {

/// A key in the note, and the window it opens.
auto fromNote(const char* keys, const char* title) {
    // The lambda keeps the bare pointers, so keys and title must outlive the table; string
    // literals do. Its Program goes unused because press and note are static, but one has to be
    // running.
    return [keys, title](Program&) {
        Program::press(Program::note(), keys);
        return waitForWindow(title);
    };
}

// F10 opens the note's menu, and choose then follows the path through its submenus.
QWidget* noteMenu(const QStringList& path, const QString& title) {
    Program::press(Program::note(), "F10");
    choose(path);
    return waitForWindow(title);
}

/// A print dialog once it shows the printer, which widens it.
QWidget* withPrinters(QWidget* dialog) {
    // A check made before the printer's name arrives would measure a narrower dialog than the user
    // gets. The wait compares with the dialog's exact wording, so the two have to change together.
    const auto* printer = child<QLabel>(dialog, "printer");
    waitOrThrow([printer] { return printer->text() != "Looking for printers..."; }, "the printers");
    return dialog;
}

QWidget* printNote(Program& program) {
    return withPrinters(fromNote("Ctrl+P", "Print Note")(program));
}

QWidget* fromIcon(Program& program, const QStringList& path, const QString& title) {
    program.chooseFromIcon(path);
    return waitForWindow(title);
}

QWidget* scheduler(Program& program) {
    return program.openApplet("Scheduler", "PM Tackoras - Scheduler");
}

// The editor is reached through the context menu of the scheduler's "days" widget, so the
// scheduler is opened first.
QWidget* newItem(Program& program) {
    Program::chooseFromContextMenu(child(scheduler(program), "days"), {"Create item..."});
    return waitForWindow("Schedule Frequency");
}

QWidget* book(Program& program) {
    return program.openApplet("Address book", "PM Tackoras - Address Book");
}

/// Chooses from the menu of the first address in the book.
void chooseForAddress(Program& program, const QStringList& path) {
    // The list fills after the book has opened, and an index without a row has no rectangle to aim
    // at, hence the wait. visualRect counts from the viewport's corner, so the menu is asked of
    // the viewport, not of the list itself.
    auto* list = child<QAbstractItemView>(book(program), "list");
    waitOrThrow([list] { return list->model()->rowCount() == 1; }, "the address");
    Program::chooseFromContextMenu(list->viewport(), path,
                                   list->visualRect(list->model()->index(0, 0)).center());
}

QWidget* fromAddress(Program& program, const QStringList& path, const QString& title) {
    chooseForAddress(program, path);
    return waitForWindow(title);
}

/// Every message box is made in one place; this one asks about the longest name.
QWidget* messageBox(Program& program) {
    // Deleting asks first, and the box with that question is what is returned. It is found among
    // the open message boxes, not by a title.
    chooseForAddress(program, {"Delete"});
    waitOrThrow([] { return !openMessageBoxes().isEmpty(); }, "a message box");
    return openMessageBoxes().first();
}

// The dialog carries the same text as the menu item that opens it, dots included.
QWidget* numberChoice(Program& program) {
    return fromAddress(program, {"Dial..."}, "Dial...");
}

QWidget* importDialog(Program& program) {
    return fromAddress(program, {"Import..."}, "Import Addresses");
}

// The item must be selected before Snooze can act on it, so it is clicked once it has appeared.
// The log itself is returned, ready for its buttons to be pressed.
QWidget* itemInTheLog(Program& program) {
    QWidget* log = fromIcon(program, {"Event log"}, "PM Tackoras - Event Log");
    auto* list = child<QAbstractItemView>(log, "events");
    waitOrThrow([list] { return list->model()->rowCount() == 1; }, "the item in the log");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    return log;
}

QWidget* printTape(Program& program) {
    // The keys are walked as a string_view, which ends at the equals sign; a plain literal would
    // send its closing null character as a seventh key.
    QWidget* calculator = program.openApplet("Calculator", "Calculator");
    // The tape's commands are there while it is out, and there is nothing to print on an empty one.
    for (const char key : std::string_view("t12+3="))
        QTest::keyClick(calculator->windowHandle(), key);
    // The tape's menu opens with Alt+A, and Print has something to print because the sum has
    // already been entered.
    Program::press(calculator, "Alt+A");
    choose({"Print..."});
    return withPrinters(waitForWindow("Print Tape"));
}

// A true at the end of an entry marks a dialog that needs a printer; the test then sets up a print
// queue before it creates the Program. An entry that prints must carry it, or withPrinters has no
// printer to wait for. JobProperties goes through three windows: Print Note, its setup, and the
// properties of that.
std::vector<DialogWay> noteAndIconDialogs() {
    return {
        // The notes
        {"ShowNote", fromNote("Ctrl+L", "PM Tackoras - Show Note")},
        {"NoteAlarm", fromNote("Ctrl+T", "Note Alarm")},
        {"SaveNoteAs", fromNote("Ctrl+S", "Save Note As...")},
        {"NoteFont",
         [](Program&) {
             return noteMenu({"Font and colours", "Font..."}, "Font");
         }},
        {"NoteColour",
         [](Program&) {
             return noteMenu({"Font and colours", "Background colour..."}, "Background Colour");
         }},
        {"PrintNote", printNote, true},
        {"PrintSetup", [](Program& program) { return openFrom(printNote(program), "setup", "Print Setup"); },
         true},
        {"JobProperties",
         [](Program& program) {
             return openFrom(openFrom(printNote(program), "setup", "Print Setup"), "properties",
                             "Job Properties");
         },
         true},

        // The icon's menu
        {"Settings",
         [](Program& program) { return fromIcon(program, {"Settings..."}, "PM Tackoras - Settings"); }},
        {"ProductInformation",
         [](Program& program) { return fromIcon(program, {"Product information"}, "Product Information"); }},
        {"Help", [](Program& program) { return fromIcon(program, {"Help"}, "PM Tackoras Help"); }},

        // The calculator
        {"PrintTape", printTape, true},
    };
}

// Reminder and LaunchProgram are opened from the editor of a new item, so they need no item to
// exist beforehand. Snooze does need one, and takes it from the event log.
std::vector<DialogWay> schedulerDialogs() {
    return {
        // The scheduler
        {"ItemEditor", newItem},
        {"Reminder", [](Program& program) { return openFrom(newItem(program), "editNote", "Reminder"); }},
        {"LaunchProgram",
         [](Program& program) { return openFrom(newItem(program), "editLaunch", "Launch Program"); }},
        {"ListEvents",
         [](Program& program) {
             Program::press(scheduler(program), "Alt+W");
             choose({"Event list..."});
             return waitForWindow("List Events");
         }},
        {"Snooze", [](Program& program) { return openFrom(itemInTheLog(program), "snooze", "Snooze Item"); }},
    };
}

// Most of these start at the menu of the first address, so they depend on the book holding exactly
// one. CallStatistics also waits for that address's full name in the title and fails if the name
// changes.
std::vector<DialogWay> addressBookDialogs() {
    return {
        // The address book
        {"AddressEntry",
         [](Program& program) {
             Program::press(book(program), "Ctrl+A");
             return waitForWindow("Address Entry");
         }},
        {"ModemSetup",
         [](Program& program) { return fromAddress(program, {"Modem setup..."}, "Modem Setup"); }},
        {"NumberChoice", numberChoice},
        {"PhoneDialer",
         [](Program& program) {
             QWidget* choice = numberChoice(program);
             Program::press(choice, "Return");
             return waitForWindow("Phone Dialer");
         }},
        {"CallStatistics",
         [](Program& program) {
             return fromAddress(program, {"Call statistics..."},
                                "Call Statistics - Annabel Wilhelmina Ames-Worthington-Fitzwilliams");
         }},
        {"PrintEnvelope",
         [](Program& program) {
             return withPrinters(fromAddress(program, {"Print", "Envelope..."}, "Print Envelope"));
         },
         true},
        {"PrintAddressBook",
         [](Program& program) {
             return withPrinters(fromAddress(program, {"Print", "Address book..."}, "Print Address Book"));
         },
         true},
        {"PrintPhoneLog",
         [](Program& program) {
             return withPrinters(fromAddress(program, {"Print", "Phone log..."}, "Print Phone Log"));
         },
         true},
        {"MessageBox", messageBox},
        {"Import", importDialog},
        {"ImportFile",
         [](Program& program) {
             return openFrom(importDialog(program), "file", "Import Addresses From...");
         }},
        {"Export", [](Program& program) { return fromAddress(program, {"Export..."}, "Export Addresses"); }},
    };
}

} // namespace

// The names in the table become parts of test names, so they must be unique and hold only letters,
// digits and underscores.
const std::vector<DialogWay>& everyDialog() {
    // The table is put together on the first call and kept until the process ends, so the returned
    // reference stays valid. Later calls get the same table.
    static const std::vector<DialogWay> ways = [] {
        std::vector<DialogWay> all;
        // The parts live in an initializer list, whose elements are const, so the entries are
        // copied, not moved, in the order of the list.
        for (const std::vector<DialogWay>& part :
             {noteAndIconDialogs(), schedulerDialogs(), addressBookDialogs()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return ways;
}

} // namespace rig
