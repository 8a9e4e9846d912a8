// Puts the tkramain of the current folder on the desktop, among the programs started at login, or both.

#include "platform/core/console.h"
#include "platform/core/desktop_entry.h"
#include "services/core/versions.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace tkratools {
namespace {

constexpr auto programFile = "tkramain";
constexpr auto buildName = "Desktop organiser";
/// The same in both places and for every folder, so that a second run replaces the first one's entry.
constexpr auto entryFile = "/pmtackoras.desktop";

enum class Selection { Exit, Desktop, Startup, DesktopAndShadow };

// Each line is split: its text goes through show() and its line ends through print(), which are
// separate streams when the tool runs in a pipe.
void showScreen(const Console& console) {
    // The dots fill the name up to 33 columns: `Desktop organiser ` has 18, so 15 dots follow.
    constexpr int nameColumns = 33;
    const std::pair<QString, QString> lines[] = {
        {"PM Tackoras ", "\n\n"},
        {"   This utility will create a desktop entry for PM Tackoras and,", "\n"},
        {"   optionally, an autostart entry that starts it at each login.", "\n"},
        {"   The entry created will depend upon the program located in", "\n"},
        {"   the current working directory in the following order.  The", "\n"},
        {"   following list is searched in the order listed.  A program", "\n"},
        {"   found later in the list supercedes an earlier match:", "\n\n"},
        {'\t' + (QString(buildName) + ' ').leftJustified(nameColumns, '.') + ' ' + programFile, "\n\n"},
        {"   Select option:", "\n\n"},
        {"\t0) Exit", "\n"},
        {"\t1) Desktop entry only", "\n"},
        {"\t2) Autostart entry only", "\n"},
        {"\t3) Desktop entry + autostart entry", "\n\n"},
    };
    console.clearScreen();
    for (const auto& [text, lineEnds] : lines) {
        console.show(text);
        console.print(lineEnds);
    }
    // The backspace leaves the cursor on the 3, where the typed key covers it. The 3 is what Enter
    // chooses.
    console.show("   Selection: 3\b");
}

Selection readSelection(const Console& console) {
    // One key decides. The end of input counts as 0, so a run without any input changes nothing.
    switch (console.readKey().value_or('0')) {
    case '1':
        return Selection::Desktop;
    case '2':
        return Selection::Startup;
    case '3':
    case '\r':
    case '\n':
        return Selection::DesktopAndShadow;
    default:
        return Selection::Exit;
    }
}

// Writes a full entry for the current folder's tkramain to `path`, on the desktop or in the
// autostart folder. The program is checked first, so an entry that is already there stays as it is
// when tkramain is missing.
bool createObject(const Console& console, const QString& progress, const QString& path) {
    console.print("\n\n");
    console.show(progress);
    const QFileInfo program(QDir::current(), programFile);
    // Follows links: a link to the program will do, one without a target will not.
    if (!program.isFile()) {
        console.print("ERROR:  " + program.filePath() + " not found\n\n");
        return false;
    }
    // The program path keeps a link as it stands, while the icon is looked up where the link
    // leads. If tkramain in /a links to /b/tkramain, the entry starts /a/tkramain and shows
    // /b/program.svg.
    const DesktopEntry entry{
        .name = tkraall::productName,
        .genericName = buildName,
        .program = program.filePath(),
        .startFolder = program.path() + '/',
        .icon = QFileInfo(program.canonicalFilePath()).dir().filePath("program.svg"),
    };
    if (const Status status = installDesktopEntry(entry, path); !status) {
        console.print("ERROR: unable to create desktop entry.");
        console.complain('\n' + status.message());
        return false;
    }
    console.print("OK\n");
    return true;
}

// Makes the autostart entry a link to the desktop entry, so both places share one file. It is
// called once that file has been written.
bool createShadow(const Console& console, const QString& target, const QString& path) {
    console.show(" Creating autostart entry ....... ");
    const Status status = linkDesktopEntry(target, path);
    console.show(status ? "OK" : "ERROR");
    console.print("\n\n");
    if (!status)
        console.complain(status.message());
    return static_cast<bool>(status);
}

// Returns true if all that was chosen has been done, and leaving without a choice counts as that.
// If the link fails after the desktop entry was made, the entry stays and the result is false.
bool carryOut(const Console& console, Selection selection) {
    const QString onDesktop = desktopFolder() + entryFile;
    const QString atStartup = autostartFolder() + entryFile;
    if (selection == Selection::Exit)
        return true;
    // Gets a full entry instead of a link, since there need not be one on the desktop to link to.
    if (selection == Selection::Startup)
        return createObject(console, " Creating autostart entry ....... ", atStartup);
    if (!createObject(console, " Creating desktop entry ....... ", onDesktop))
        return false;
    // For the desktop alone the left side is already true, and no link is attempted.
    return selection == Selection::Desktop || createShadow(console, onDesktop, atStartup);
}

} // namespace
} // namespace tkratools

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const Console console;
    tkratools::showScreen(console);
    return tkratools::carryOut(console, tkratools::readSelection(console)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
