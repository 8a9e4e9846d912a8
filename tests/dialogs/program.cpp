/*
 * Fills a fresh data folder, starts the whole program on it inside the test's process, and drives
 * it with synthetic clicks and keys. The constructor writes the data before the shell exists;
 * after that, the methods choose from menus or press keys and wait for the windows that result.
 * Failures surface as exceptions, so callers get a window or no return at all.
 */
#include "tests/dialogs/program.h"

#include "addressbook/core/address_store.h"
#include "addressbook/core/dialer/modem_settings.h"
#include "main/core/notes_file.h"
#include "main/ui/icon_window.h"
#include "main/ui/note_window.h"
#include "services/core/item_keys.h"
#include "tests/rig/widgets.h"
#include "tkraall.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QWindow>

#include <stdexcept>

namespace rig {
namespace {

// Takes the first visible top-level window of the type and skips hidden ones. It never returns
// null: without a match it throws, so callers use the result unchecked.
template <typename Window>
Window* onlyWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Window*>(window); found && found->isVisible())
            return found;
    }
    throw std::runtime_error(std::string("no window of the kind ") + Window::staticMetaObject.className());
}

// activateWindow only asks for the focus, and the window manager grants it later. Keys sent before
// Qt reports the window as active could miss it.
void giveKeyboard(QWidget* window) {
    window->activateWindow();
    waitOrThrow([window] { return QApplication::activeWindow() == window; }, "the keyboard");
    settle();
}

void require(const Status& status, const char* what) {
    if (!status)
        throw std::runtime_error(std::string("cannot write ") + what + ": " + status.message().toStdString());
}

void writeData(const TempFolder& folder) {
    // Long texts, as real notes and addresses have, to widen whatever shows them.
    const tkramain::Note note{
        QString("Milk, eggs, flour, butter, sugar, lemons, apples, pears, coffee beans, "
                "rye bread and stamps for the letters to the bank\nand the rest"),
        "10.Helv",
        {200, 250, 220, 150},
        0xFFF6B0,
        0};
    folder.write("rivlet.dat", tkramain::encodeNotes({note}).value());

    // The store is opened, filled and closed again here, before the program starts on the same
    // folder.
    tkrabook::AddressStore addresses(folder.path());
    require(addresses.OpenDataFile(), "the addresses");
    tkrabook::Contact ames;
    ames.address.lastName = "Ames-Worthington-Fitzwilliams";
    ames.address.firstName = "Annabel Wilhelmina";
    ames.address.homePhone = "+44 (0)20 7946 0101 x123";
    ames.address.workPhone = "+44 (0)20 7946 0102 x456";
    ames.texts.szAddress = "Ann Ames\nHigh Street 1\nHarwick";
    require(addresses.add(std::span(&ames, 1)), "the addresses");
    addresses.CloseDataFile();

    // Not yet acknowledged, so the Event Log lists it.
    _SCHEDULED item{.sID = 1,
                    .szTitle = "Tea",
                    .szProgNote = " ",
                    .szProgParm = " ",
                    .szEvent = "Note",
                    .sYear = 2020,
                    .sMonth = 1,
                    .sDay = 1,
                    .sHour = 9,
                    .sAutoX = 12};
    item.sValidWeekdays.fill(1);
    ProfileChanges changes;
    // This only collects the item's entries in `changes`; the commit below writes them to the
    // file.
    tkraall::writeItem(changes, item);
    if (!Profile(folder.path("tkrapim.ini")).commit(changes))
        throw std::runtime_error("cannot write the scheduled item");
}

} // namespace

// The order matters: the data files first, then the services on that folder, then the modem
// through their settings, and the shell last, so that it finds all of it in place.
Program::Program() {
    writeData(m_folder);
    tkraall::start(m_folder.path());
    ProfileChanges modem;
    tkrabook::ModemSettings{.sCOM = 1}.write(modem);
    if (!tkraall::settings().commit(modem))
        throw std::runtime_error("cannot choose a modem");
    m_shell.emplace();
    waitOrThrow([] { return note()->isVisible(); }, "the note");
}

// The shell is reset by hand because members are destroyed only after this body, which would be
// after the services have stopped. The folder is declared before the shell and goes last.
Program::~Program() {
    deleteStrayDialogs();
    m_shell.reset();
    tkraall::stop();
}

void Program::chooseFromIcon(const QStringList& path) const {
    auto* icon = onlyWindow<tkramain::IconWindow>();
    QTest::mouseClick(icon->windowHandle(), Qt::RightButton, {}, icon->rect().center());
    choose(path);
}

// The event goes straight to the widget, with no mouse press before it, and carries the point both
// in the widget's coordinates and in the screen's.
void Program::chooseFromContextMenu(QWidget* widget, const QStringList& path, QPoint point) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &click);
    choose(path);
}

// A sequence may hold several combinations: "Ctrl+1" is one click of a key, "Ctrl+K, Ctrl+T" would
// be two, sent in order.
void Program::press(QWidget* window, const QString& keys) {
    giveKeyboard(window);
    const QKeySequence sequence(keys);
    for (int index = 0; index < sequence.count(); ++index) {
        const QKeyCombination key = sequence[index];
        QTest::keyClick(window->windowHandle(), key.key(), key.keyboardModifiers());
    }
    settle();
}

QWidget* Program::openApplet(const QString& item, const QString& title) const {
    chooseFromIcon({item});
    QWidget* window = waitForWindow(title);
    giveKeyboard(window);
    return window;
}

QWidget* Program::note() {
    return onlyWindow<tkramain::NoteWindow>();
}

QWidget* openFrom(QWidget* window, const QString& button, const QString& title) {
    click(window, button);
    return waitForWindow(title);
}

} // namespace rig
