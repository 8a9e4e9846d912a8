/*
 * Runs the address book's window, where menu choices, shortcuts and double clicks meet in one map
 * of commands. run() checks that a command is available, fetches the address by its record number
 * and calls the handler, which opens a dialog, prints, sorts or changes the store. The store's
 * changes come back through its signal, which resets the model and so refreshes the list and the
 * status line. The constructor opens the data file once the layout, commands and connections
 * stand; the destructor saves the window's settings and removes what uses the store before closing
 * it.
 */
#include "addressbook/ui/book_window.h"

#include "addressbook/core/book_settings.h"
#include "addressbook/core/dialer/modem_settings.h"
#include "addressbook/ui/address_list.h"
#include "addressbook/ui/dialer/dialer_dialog.h"
#include "addressbook/ui/dialer/modem_setup_dialog.h"
#include "addressbook/ui/dialer/number_choice.h"
#include "addressbook/ui/dialer/statistics_dialog.h"
#include "addressbook/ui/entry_dialog.h"
#include "addressbook/ui/export_dialog.h"
#include "addressbook/ui/import_dialog.h"
#include "addressbook/ui/notebook_parts.h"
#include "addressbook/ui/print/envelope_dialog.h"
#include "addressbook/ui/print/reports.h"
#include "addressbook/ui/window_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QScreen>
#include <QShortcut>

namespace tkrabook {
namespace {

constexpr auto placementKey = "PMBook";

// Serves twice: addCommands() makes the sort handlers from it, and showMenu() ticks the current
// field. The menu has to contain an item for each command listed here.
constexpr std::pair<Command, SortField> sortCommands[] = {
    {CMD_SORT_LAST_NAME, SortField::LastName},
    {CMD_SORT_FIRST_NAME, SortField::FirstName},
    {CMD_SORT_ORGANIZATION, SortField::Organization},
    {CMD_SORT_HOME_PHONE, SortField::HomePhone},
    {CMD_SORT_WORK_PHONE, SortField::WorkPhone},
    {CMD_SORT_FAX, SortField::Fax},
    {CMD_SORT_EMAIL, SortField::Email},
    {CMD_SORT_HOME_DATE, SortField::HomeDate},
    {CMD_SORT_HOME_TIME, SortField::HomeTime},
    {CMD_SORT_HOME_DURATION, SortField::HomeDuration},
    {CMD_SORT_HOME_TOTAL, SortField::HomeTotal},
    {CMD_SORT_WORK_DATE, SortField::WorkDate},
    {CMD_SORT_WORK_TIME, SortField::WorkTime},
    {CMD_SORT_WORK_DURATION, SortField::WorkDuration},
    {CMD_SORT_WORK_TOTAL, SortField::WorkTotal},
};

// These three work on a stored record. Others, such as dialling or printing an envelope, also
// start without one.
bool needsAnAddress(Command command) {
    return command == CMD_EDIT_ADDRESS || command == CMD_DELETE_ADDRESS || command == CMD_CALL_STATISTICS;
}

bool hasModem() {
    // Read anew at each call, so a changed setting counts the next time the menu opens. A port
    // number below 1 means no modem.
    return readSettings<ModemSettings>(tkraall::settings()).sCOM >= 1;
}

void rememberSortField(SortField field) {
    ProfileChanges changes;
    writeSortField(changes, field);
    tkraall::remember(changes);
}

} // namespace

BookWindow::BookWindow(AddressStore& store)
    : m_store(store), m_model(store, readSortField(tkraall::settings())), m_list(new AddressList(m_model)),
      m_status(makePlainLabel("status")) {
    setWindowTitle("PM Tackoras - Address Book");
    setFrameControls(*this, FrameControl::SystemMenu | FrameControl::Minimise | FrameControl::Maximise);
    setWindowIcon(tkraall::artwork("address-book"));
    // Closing the window therefore leads to the destructor, which does the saving, and the window
    // has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    tkraall::setHelpPanel(this, HELP_ADDRESS_BOOK);
    buildLayout();
    addCommands();
    addKeys();

    connect(&m_model, &AddressModel::modelReset, this, &BookWindow::showStatus);
    connect(&m_conversion, &OldFileConversion::progressed, this, &BookWindow::showStatus);
    // The model connected to this signal first, in its constructor, so it already holds the new
    // addresses when the columns are measured.
    connect(&store, &AddressStore::changed, m_list, &AddressList::fitColumns);
    connect(m_list, &AddressList::menuRequested, this, &BookWindow::showMenu);
    connect(m_list, &AddressList::sortRequested, this, &BookWindow::sortBy);
    connect(m_list, &AddressList::openRequested, this,
            [this](qint16 record) { run(CMD_EDIT_ADDRESS, record); });

    const int line = fontMetrics().height();
    // The size follows the font, up to nine tenths of the screen: a line of 16 pixels asks for
    // 1024 by 544. It comes before the saved placement, which may replace it.
    resize(QSize(64 * line, 34 * line).boundedTo(screen()->availableSize() * 0.9));
    Window_GetSettings(placementKey, *this, Restore::PositionAndSize);

    // Told once the book is on the screen, in front of it.
    QMetaObject::invokeMethod(
        this, [this, opened = store.OpenDataFile()] { tkraall::report(this, opened); }, Qt::QueuedConnection);
    // The file has been opened by now: the capture above calls OpenDataFile() at once, and only
    // the report waits for the event loop.
    if (store.isOpen())
        m_conversion.start();
    // The line must also be filled when opening failed and no signal has come to do it.
    showStatus();
    tkraall::tellMain(AppletStateEvent(APPLET_ADDRESSBOOK, true));
}

BookWindow::~BookWindow() {
    Window_SetSettings(placementKey, *this);
    rememberSortField(m_model.sortField());
    // Before the model and the store go, which they use.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
    // Left to QWidget, the list would be deleted after the members, when the model it refers to is
    // already gone.
    delete m_list;
    m_store.CloseDataFile();
    tkraall::tellMain(AppletStateEvent(APPLET_ADDRESSBOOK, false));
}

void BookWindow::buildLayout() {
    auto* tabs = new LetterTabBar;
    // The tab's index is used directly in letterTabs, so the bar must have its tabs in that order.
    connect(tabs, &QTabBar::currentChanged, this,
            [this](int index) { m_model.Addresses_ApplyTab(letterTabs.at(index)); });
    // Page Up goes forward by one less than the number of tabs, which comes to one back and avoids
    // a negative remainder. With ten tabs, tab 0 leads to (0 + 9) % 10 = 9, the last.
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, {Qt::Key_PageUp, tabs->count() - 1}}) {
        new QShortcut(Qt::CTRL | key, this, this, [tabs, step = step] {
            tabs->setCurrentIndex((tabs->currentIndex() + step) % tabs->count());
        });
    }

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(0);
    layout->addWidget(new SpiralBinding, 0, 0);
    layout->addWidget(m_list, 0, 1);
    layout->addWidget(tabs, 0, 2);
    layout->addWidget(m_status, 1, 1);
    m_list->setFocus();
}

// The handlers share one signature so that they fit in one map; those that act on the whole book
// ignore the address.
void BookWindow::addCommands() {
    m_commands[CMD_NEW_ADDRESS] = [this](const _ADDRESSES&) { Address_New(); };
    m_commands[CMD_EDIT_ADDRESS] = [this](const _ADDRESSES& source) { Address_EditRecord(source); };
    m_commands[CMD_DELETE_ADDRESS] = [this](const _ADDRESSES& source) { Address_Delete(source); };

    m_commands[CMD_DIAL] = [this](const _ADDRESSES& source) { Address_Dial(source); };
    m_commands[CMD_MODEM_SETUP] = [this](const _ADDRESSES&) { openDialog(new ModemSetupDialog(this)); };
    m_commands[CMD_CALL_STATISTICS] = [this](const _ADDRESSES& source) {
        openDialog(new StatisticsDialog(this, m_store, source));
    };

    m_commands[CMD_PRINT_ENVELOPE] = [this](const _ADDRESSES& source) {
        Address_PrintFromCN(this, m_store, source);
    };
    m_commands[CMD_PRINT_BOOK] = [this](const _ADDRESSES&) { Print_AddressBook(this, m_store); };
    m_commands[CMD_PRINT_PHONE_LOG] = [this](const _ADDRESSES&) { Print_PhoneLog(this, m_store); };

    for (const auto& [command, field] : sortCommands)
        m_commands[command] = [this, field = field](const _ADDRESSES&) { sortBy(field); };
    m_commands[CMD_IMPORT] = [this](const _ADDRESSES&) { Address_Import(); };
    m_commands[CMD_EXPORT] = [this](const _ADDRESSES&) { Address_Export(); };
    m_commands[CMD_BOOK_HELP] = [](const _ADDRESSES&) { tkraall::showHelp(HELP_ADDRESS_BOOK); };
    // Qt deletes a window closed this way later, from the event loop, so the map still exists when
    // this handler returns.
    m_commands[CMD_CLOSE_BOOK] = [this](const _ADDRESSES&) { close(); };
}

// A key passes noRecord even if an address is selected. A command that needsAnAddress() names
// would do nothing here, as run() would turn it away.
void BookWindow::addKeys() {
    const std::pair<QKeySequence, Command> keys[] = {
        {Qt::CTRL | Qt::Key_A, CMD_NEW_ADDRESS},
        {Qt::CTRL | Qt::Key_D, CMD_DIAL},
        {Qt::CTRL | Qt::Key_P, CMD_PRINT_ENVELOPE},
        {Qt::Key_F3, CMD_CLOSE_BOOK},
    };
    for (const auto& [key, command] : keys)
        new QShortcut(key, this, this, [this, command = command] { run(command, noRecord); });
}

void BookWindow::showMenu(qint16 source, QPoint global) {
    auto* menu = tkraall::PopupMenu::load(MENU_ADDRESS_BOOK, this);
    if (!menu)
        return;
    // Dialling has a second condition, since it is of no use in the menu without a modem.
    for (const Command command : menu->commands())
        menu->item(command)->setEnabled(isAvailable(command, source) && (command != CMD_DIAL || hasModem()));
    for (const auto& [command, field] : sortCommands)
        menu->item(command)->setChecked(field == m_model.sortField());
    // Queued, so that the menu has finished handling the choice before a command opens a dialog.
    // What is kept is the record number, which still fits if the rows have moved meanwhile.
    connect(
        menu, &tkraall::PopupMenu::chosen, this, [this, source](Command command) { run(command, source); },
        Qt::QueuedConnection);
    menu->showAt(global, CMD_NEW_ADDRESS);
}

bool BookWindow::isAvailable(Command command, qint16 source) const {
    // The first test also protects run(), whose at() would throw for a command without a handler.
    return m_commands.contains(command) && (source != noRecord || !needsAnAddress(command));
}

void BookWindow::run(Command command, qint16 source) {
    // The handler has the address for the length of the call. Those that act on a later answer
    // copy what they need: Address_Delete() the record number, Address_Dial() the whole address.
    if (isAvailable(command, source))
        m_commands.at(command)(m_store.Address_Get(source));
}

// Both the header and the menu come here, so the field is saved whichever was used.
void BookWindow::sortBy(SortField field) {
    m_model.Addresses_Sort(field);
    rememberSortField(field);
}

void BookWindow::showStatus() {
    // Tested first because the conversion runs while the store is open, and the count would
    // otherwise hide its progress.
    if (m_conversion.isRunning()) {
        m_status->setText(
            QString("Converting old address book - please wait... %1%").arg(m_conversion.percentDone()));
    } else if (m_store.isOpen()) {
        m_status->setText(
            QString("%1 of %2 addresses displayed.").arg(m_model.rowCount()).arg(m_model.addressCount()));
    } else {
        m_status->setText("The addresses could not be read.");
    }
}

void BookWindow::Address_New() {
    auto* dialog = new EntryDialog(this, m_store, {});
    // If the new name belongs under another tab, showRecord() finds no row and the selection stays
    // as it was.
    connect(dialog, &EntryDialog::stored, this,
            [this](const _ADDRESSES& address) { m_list->showRecord(address.recordNumber); });
    openDialog(dialog);
}

void BookWindow::Address_EditRecord(const _ADDRESSES& address) {
    Contact contact{address};
    // The texts are read separately from the address. If that fails it is reported, and no dialog
    // opens with them missing.
    if (tkraall::report(this, m_store.readTextsOf(address, contact.texts)))
        openDialog(new EntryDialog(this, m_store, contact));
}

void BookWindow::Address_Delete(const _ADDRESSES& address) {
    const QString question = QString("Delete %1 %2's address?").arg(address.firstName, address.lastName);
    tkraall::MBox(this, "yn", "w", 1, {}, question, [this, record = address.recordNumber](Answer answer) {
        if (answer != MBID_YES)
            return;
        // Looked up when the answer comes, as rows may have moved since the question, and before
        // the removal, after which the record has no row.
        const int row = m_model.rowOf(record);
        // The following address moves up into the row and is selected. After deleting row 4 of
        // five, min(4, 3) selects the new last row; after the only address, -1 gives noRecord and
        // nothing is selected.
        if (tkraall::report(this, m_store.remove(record)))
            m_list->showRecord(m_model.recordAt(std::min(row, m_model.rowCount() - 1)));
    });
}

void BookWindow::Address_Dial(const _ADDRESSES& address) {
    const bool hasAddress = address.recordNumber != noRecord;
    chooseNumber(this, address.homePhone, address.workPhone,
                 [this, address, hasAddress](const QString& number) {
                     auto* dialer = new DialerDialog(this, m_store, m_model.sortField());
                     // Without an address the dialer opens with no number entered. If home and
                     // work numbers are the same, the call counts as one to the home line.
                     if (hasAddress)
                         dialer->showNumber(number, calledParty(address, number == address.homePhone
                                                                             ? CallLine::Home
                                                                             : CallLine::Work));
                     connect(dialer, &DialerDialog::addressCalled, this, [this](qint16 record) {
                         // Cleared first, so that a called record that is not in the list leaves
                         // nothing selected instead of the previous address.
                         m_list->clearSelection();
                         m_list->showRecord(record);
                     });
                     openDialog(dialer);
                 });
}

void BookWindow::Address_Import() {
    openDialog(new ImportDialog(this, m_store));
}

void BookWindow::Address_Export() {
    openDialog(new ExportDialog(this, m_store));
}

} // namespace tkrabook
