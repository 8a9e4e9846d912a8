// Makes the pictures of the README: the installed program on a private X server, with invented notes,
// appointments and addresses, worked by the keyboard and the mouse as a user would.
// Usage: screenshots FOLDER

#include "addressbook/core/address_store.h"
#include "main/core/note_store.h"
#include "resource_ids.h"
#include "services/core/item_keys.h"
#include "tests/rig/folders.h"
#include "tests/rig/installed_program.h"
#include "tests/rig/sandbox.h"
#include "tests/rig/wait.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <stdexcept>

namespace {

// Used both as the size of the private desktop and as the limit for every crop, so the two cannot
// drift apart.
constexpr QSize screen(1280, 800);
/// A Wednesday in spring, before ten in the morning.
constexpr auto startTime = "@2027-03-10 09:41:00";

// ---- Made-up data

void writeNotes(const QString& folder) {
    const auto note = [](QString text, StoredRect place, qint32 background = 0) {
        return tkramain::Note{.text = std::move(text),
                              .font = "10.Helv",
                              .place = place,
                              .background = background,
                              .foreground = 0};
    };
    // The first line of each text is also the title of its window. The Session constructor waits
    // for these three titles, so a change here needs the same change there.
    const QList<tkramain::Note> notes = {
        note("Shopping\nrye bread\npears\ncoffee beans\nstamps", {40, 470, 190, 170}),
        note("Garden party on Saturday\nask Ines about chairs\nbring the lanterns", {40, 250, 230, 150},
             0xCDEBC5),
        note("Tyres changed by Friday", {40, 60, 210, 80}, 0xC8DDF2),
    };
    Profile settings(QDir(folder).filePath("tkraall.ini"));
    tkramain::NoteStore store(settings, folder);
    QList<tkramain::Note> none;
    // The store is loaded before it is saved, though nothing has been written to the folder's
    // notes yet. A failed load skips the save and ends the run.
    if (!store.load(none) || !store.save(notes))
        throw std::runtime_error("cannot write the notes");
}

/// The icons are those of the event types that a first start makes; a launch shows its program's.
std::vector<_SCHEDULED> madeUpItems() {
    // The times suit the faked clock: at 09:41 on 10 March, the three items of that day are still
    // ahead. Date and repeat rule have to agree within an item: 10 March 2027 is a Wednesday,
    // weekday 3, and 13 March a Saturday, weekday 6. In the yearly rule months count from 0, so +
    // 2 is March.
    return {
        {.szTitle = "Team meeting",
         .szProgNote = "Room 4, with the quarter's figures",
         .szEvent = "Meeting",
         .lPriority = 0x2060C0,
         .sIcon = ICON_MEETING,
         .sYear = 2027,
         .sMonth = 3,
         .sDay = 10,
         .sHour = 10,
         .sOption = REPEAT_WEEKDAY,
         .sWeekday = 3,
         .sHHDuration = 1},
        {.szTitle = "Dentist",
         .szProgNote = "Dr. Varga, Linden Street 12",
         .szEvent = "Meeting",
         .sIcon = ICON_MEETING,
         .sYear = 2027,
         .sMonth = 3,
         .sDay = 10,
         .sHour = 14,
         .sMinute = 30,
         .sMMDuration = 45},
        {.szTitle = "Water the plants",
         .szEvent = "Note",
         .lPriority = 0x30A040,
         .sIcon = ICON_NOTE,
         .sYear = 2027,
         .sMonth = 3,
         .sDay = 10,
         .sHour = 18,
         .sOption = REPEAT_INTERVAL,
         .sDays = 3},
        {.szTitle = "Pay the rent",
         .szEvent = "Note",
         .sIcon = ICON_NOTE,
         .sYear = 2027,
         .sMonth = 3,
         .sDay = 28,
         .sHour = 9,
         .sOption = REPEAT_DATE,
         .sDateDate = 28},
        {.szTitle = "Back up the photos",
         .szProgNote = "/usr/bin/true",
         .szEvent = "Launch",
         .sYear = 2027,
         .sMonth = 3,
         .sDay = 13,
         .sHour = 20,
         .sOption = REPEAT_WEEKDAY,
         .sWeekday = 6,
         .sMMDuration = 30},
        {.szTitle = "Jonas's birthday",
         .szProgNote = "Call him in the morning",
         .szEvent = "Birthday",
         .lPriority = 0xC040A0,
         .sIcon = ICON_BIRTHDAY,
         .sYear = 2027,
         .sMonth = 3,
         .sDay = 19,
         .sHour = 8,
         .sOption = REPEAT_DATE,
         .sDateDate = 19,
         .sDateMonth = DATE_MONTH_FIRST_YEARLY + 2},
    };
}

void writeItems(const QString& folder) {
    ProfileChanges changes;
    qint16 id = 0;
    // Each item is copied, so that what all of them share can be filled in here and the table
    // above stays short. The ids run from 1 in the table's order.
    for (_SCHEDULED item : madeUpItems()) {
        item.sID = ++id;
        item.szProgNote = item.szProgNote.isEmpty() ? " " : item.szProgNote;
        // A single blank stands for no parameters; the launcher's tests start a program with it
        // and see no arguments arrive.
        item.szProgParm = " ";
        // Allows all seven weekdays. A 0 would drop the occurrences on that weekday, whatever the
        // repeat rule says.
        item.sValidWeekdays.fill(1);
        tkraall::writeItem(changes, item);
    }
    // writeItem has only gathered changes up to here; this commit is what puts them into the file.
    if (!Profile(QDir(folder).filePath("tkrapim.ini")).commit(changes))
        throw std::runtime_error("cannot write the scheduled items");
}

void writeAddresses(const QString& folder) {
    struct Person {
        const char* last;
        const char* first;
        const char* organization;
        const char* home;
        const char* work;
        const char* email;
        const char* address;
    };
    // Sorted by last name. The address book's picture is reached by counting key presses, and the
    // dialer's number is the home number of the third entry, so adding or moving people can alter
    // those pictures.
    const Person people[] = {
        {"Adeyemi", "Kofi", "Adeyemi Joinery", "555-0142", "555-0190", "kofi@joinery.example",
         "Mill Lane 3\nHarwick"},
        {"Brandt", "Selma", "", "555-0117", "", "selma.brandt@mail.example", "Birch Road 18\nHarwick"},
        {"Castell", "Mira", "City Library", "555-0163", "555-0100", "m.castell@library.example",
         "Market Square 1\nHarwick"},
        {"Dufresne", "Paul", "", "555-0128", "", "", "Quay Street 44\nLowmoor"},
        {"Kowalczyk", "Jonas", "Kowalczyk & Sons", "555-0171", "555-0179", "jonas@ks.example",
         "Orchard Way 7\nLowmoor"},
        {"Lindqvist", "Ada", "Harwick Surgery", "555-0135", "555-0111", "", "Hill Street 2\nHarwick"},
        {"Okafor", "Ines", "", "555-0156", "", "ines.okafor@mail.example", "Garden Row 9\nHarwick"},
        {"Varga", "Tamas", "Dental Practice", "", "555-0124", "practice@varga.example",
         "Linden Street 12\nHarwick"},
    };
    QList<tkrabook::Contact> contacts;
    for (const Person& person : people) {
        tkrabook::Contact contact;
        contact.address.lastName = person.last;
        contact.address.firstName = person.first;
        contact.address.organization = person.organization;
        contact.address.homePhone = person.home;
        contact.address.workPhone = person.work;
        contact.address.email = person.email;
        // Gives a postal label of three lines: first and last name, street, town. The name is put
        // in front here, so the table's address holds just the last two.
        contact.texts.szAddress = QString(person.first) + ' ' + person.last + '\n' + person.address;
        contacts.append(contact);
    }
    tkrabook::AddressStore store(folder);
    if (!store.OpenDataFile() || !store.add(contacts))
        throw std::runtime_error("cannot write the addresses");
    // The file is closed again before the program starts on the same folder.
    store.CloseDataFile();
}

// ---- Pictures

class Photographer {
public:
    Photographer(const rig::Desktop& desktop, QString folder)
        : m_desktop(desktop), m_folder(std::move(folder)) {}

    /// The window with its frame, or the union of several, with a margin of the desktop around them.
    void take(const QString& name, const QList<rig::WindowId>& windows, int margin = 12) const {
        // Starts as a null rectangle, which a union ignores, so the first window alone sets the
        // area.
        QRect area;
        for (const rig::WindowId& window : windows)
            area |= framed(window);
        // The margin may reach past the screen's edge: a frame starting at x = 5 with a margin of
        // 12 would begin at -7 and is cut to 0. This also keeps negative offsets out of the crop
        // text built in grab.
        area = area.adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), screen);
        grab(name, area);
    }
    void takeScreen(const QString& name) const { grab(name, QRect(QPoint(0, 0), screen)); }

private:
    // The geometry covers the client area, without the frame that the window manager draws around
    // it. The property gives the widths of that frame. With 4, 4, 24, 4 a client at (330, 150) of
    // 400 x 300 becomes (326, 126) with 408 x 328.
    QRect framed(const rig::WindowId& window) const {
        const QRect client = m_desktop.geometry(window);
        // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
        const QStringList extents =
            m_desktop.property(window, "_NET_FRAME_EXTENTS").section('=', 1).split(',');
        // Without the property there is no list after the equals sign, and splitting gives one
        // empty part instead of four. The client area then serves as it is.
        if (extents.size() != 4)
            return client;
        // The property's order is left, right, top, bottom, while adjusted() takes left, top,
        // right, bottom; hence the indexes 0, 2, 1, 3.
        return client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                               extents[3].toInt());
    }

    void grab(const QString& name, const QRect& area) const {
        // Whatever has just been asked for should have been drawn.
        rig::settle();
        const QString path = QDir(m_folder).filePath(name + ".png");
        // Width, height and offset as X geometry: an area of 424 x 352 at (318, 138) becomes
        // "424x352+318+138".
        const QString crop =
            QString("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
        // Cuts the area out of the root window, so whatever overlaps it is in the picture too.
        // +repage drops the offset that the crop would leave in the image, and -strip removes its
        // metadata.
        m_desktop.run("import", {"-window", "root", "-crop", crop, "+repage", "-strip", path});
        if (!QFile::exists(path))
            throw std::runtime_error("cannot take " + path.toStdString());
        std::printf("%s\n", qPrintable(path));
    }

    // Held by reference, so the desktop has to outlive the photographer. Session sees to that by
    // declaring its desktop first.
    const rig::Desktop& m_desktop;
    QString m_folder;
};

class Session {
public:
    explicit Session(const QString& pictures) : m_camera(m_desktop, pictures) {
        m_desktop.run("xsetroot", {"-solid", "#5b7f95"});
        // As in a folder that ./run has installed into, where the chime's script lies beside the data.
        QFile::copy(rig::installedFile("playchim.cmd"), m_data.path("playchim.cmd"));
        writeNotes(m_data.path());
        writeItems(m_data.path());
        writeAddresses(m_data.path());
        // The data is in place and the clock is set before the program starts, so that it comes up
        // with both. The windows of the notes then show that it is running.
        m_program.fakeTime(startTime);
        m_program.startUp();
        for (const QString title : {"Shopping", "Garden party on Saturday", "Tyres changed by Friday"})
            m_desktop.waitForWindow(title);
    }

    rig::WindowId open(const QString& mnemonics, const QString& title) const {
        m_program.chooseFromMenu(mnemonics);
        return focused(title);
    }
    // Key presses are sent without naming a window and go to whichever has the focus. Waiting for
    // the window alone would let the first keys land elsewhere.
    rig::WindowId focused(const QString& title) const {
        rig::WindowId window = m_desktop.waitForWindow(title);
        m_desktop.waitForFocus(window);
        return window;
    }
    void moveTo(const rig::WindowId& window, QPoint place) const {
        m_desktop.run("xdotool",
                      {"windowmove", window, QString::number(place.x()), QString::number(place.y())});
        // The window manager moves windows in its own time, so the new place is awaited before a
        // picture or a click relies on it. The place is the corner of the client area; the frame
        // lies outside it.
        rig::waitOrThrow([&] { return m_desktop.geometry(window).topLeft() == place; }, "a moved window");
    }
    /// Waits until the window is no longer on the screen.
    void close(const rig::WindowId& window, const QString& title) const {
        // Closed by its id but awaited by its title, so the two arguments must belong to the same
        // window.
        m_desktop.close(window);
        m_desktop.waitUntilGone(title);
    }

    // The pictures build on one another: the clock opened first stays for the desktop picture and
    // for the one with the stopwatch, and other windows are closed once taken, so that they do not
    // cover the next.
    void photograph() {
        const rig::WindowId clock = open("l", "Clock");
        moveTo(clock, {930, 20});

        const rig::WindowId scheduler = open("s", "PM Tackoras - Scheduler");
        moveTo(scheduler, {330, 150});
        m_camera.take("scheduler", {scheduler});
        m_camera.takeScreen("desktop");
        m_desktop.press("F3");
        // The scheduler must be gone before the next menu choice, or it could still hold the focus
        // or show in a later picture.
        m_desktop.waitUntilGone("PM Tackoras - Scheduler");

        const rig::WindowId book = open("a", "PM Tackoras - Address Book");
        moveTo(book, {290, 120});
        m_desktop.press("Down Down");
        m_camera.take("address-book", {book});

        // Moves the address book down to the right to leave room for the dialer, which is opened
        // from it by the keys that follow.
        moveTo(book, {640, 460});
        m_desktop.press("Up ctrl+d");
        const rig::WindowId dialer = focused("Phone Dialer");
        moveTo(dialer, {300, 120});
        m_desktop.type("5550163");
        m_camera.take("dialer", {dialer});
        close(dialer, "Phone Dialer");
        close(book, "PM Tackoras - Address Book");

        const rig::WindowId calculator = open("c", "Calculator");
        moveTo(calculator, {400, 120});
        m_desktop.type("t");
        // The sum is 1730.64, and the second entry carries on from it to 5191.92.
        m_desktop.type("1250.40+380.25+99.99=");
        m_desktop.type("*3=");
        // A key that was typed shows pressed for a moment; the picture shows the keys at rest.
        QTest::qWait(500);
        m_camera.take("calculator", {calculator});
        close(calculator, "Calculator");

        moveTo(clock, {400, 300});
        const rig::WindowId stopwatch = open("w", "Stopwatch");
        // Beside the clock, measured from its actual width: a clock 200 wide puts the stopwatch at
        // x = 620. The frames take their share of the gap of 20.
        moveTo(stopwatch, {400 + m_desktop.geometry(clock).width() + 20, 300});
        // A few seconds on its count.
        m_desktop.click(m_desktop.geometry(stopwatch).topLeft() + QPoint(10, 10));
        QTest::qWait(3200);
        m_camera.take("clock-and-stopwatch", {clock, stopwatch}, 20);

        const rig::WindowId settings = open("t", "PM Tackoras - Settings");
        moveTo(settings, {380, 150});
        m_camera.take("settings", {settings});
        close(settings, "PM Tackoras - Settings");

        // The clock, the stopwatch and the notes are still open here. An exit code other than 0
        // fails the whole run, though the pictures have been taken by then.
        if (m_program.exitByMenu() != 0)
            throw std::runtime_error("the program did not end well");
    }

private:
    // The order of these members matters. Each is built from those above it, and they are
    // destroyed in reverse: the program goes before its desktop, and the data folder last.
    rig::TempFolder m_data;
    rig::Desktop m_desktop{screen};
    rig::InstalledProgram m_program{m_desktop, m_data.path()};
    Photographer m_camera;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER\n");
        return 2;
    }
    // Made absolute before the sandbox is set up, so a relative FOLDER means the directory in
    // which the command was given.
    const QString pictures = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const rig::Sandbox sandbox;
    const QApplication application(argc, argv);
    try {
        QDir().mkpath(pictures);
        // Lives inside the try block, so on a failure the program and the desktop are taken down
        // before the message is printed. The exit code is 1 then, and 2 for wrong usage.
        Session session(pictures);
        session.photograph();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "screenshots: %s\n", failure.what());
        return 1;
    }
    return 0;
}
