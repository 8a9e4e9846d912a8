/*
 * Lets the user enter or pick a number, has the modem dial it, and times and logs the call.
 * m_dialer holds the state of the call; handlers change it and then call showState(), which
 * carries it over to the display, the buttons and the keypad. dial() settles in m_called who is
 * being called, and endTimedCall() later logs to that record or has a new address made for it.
 * Whatever must wait for the timer question is passed along as a continuation, which is dropped if
 * the user cancels.
 */
#include "addressbook/ui/dialer/dialer_dialog.h"

#include "addressbook/ui/dialer/keypad.h"
#include "addressbook/ui/dialer/number_choice.h"
#include "addressbook/ui/dialer/number_list.h"
#include "addressbook/ui/entry_dialog.h"
#include "addressbook/ui/window_settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>

namespace tkrabook {
namespace {

constexpr auto placementKey = "AddrDialer";

/// The face has segments for unaccented letters only, and would borrow "ü" from another font: it shows "u".
/// Points take no room on it, so three of them would fall on one spot.
QString forTheFace(const QString& text) {
    // Decomposition splits "ü" into "u" and a combining mark, and the mark is dropped. "ß" does
    // not decompose, so it is replaced by name: "Strauß..." becomes "Strauss…".
    QString folded;
    for (const QChar character : text.normalized(QString::NormalizationForm_D)) {
        if (character.category() != QChar::Mark_NonSpacing)
            folded += character;
    }
    return folded.replace(u'ß', "ss").replace("...", "…");
}
constexpr auto timerQuestion = "Timer from previous call is still running. Select 'Yes' to update log, 'No' "
                               "to leave log unchanged, or 'Cancel' to abort selected operation.";

} // namespace

DialerDialog::DialerDialog(QWidget* owner, AddressStore& store, SortField order)
    : QDialog(owner), m_store(store), m_order(order),
      m_modem(tkraall::dataPath("."), readSettings<ModemSettings>(tkraall::settings())),
      m_ticker(new Ticker(this)), m_display(new LedFace), m_keypad(new Keypad),
      m_homeNumbers(new NumberList(CallLine::Home)), m_workNumbers(new NumberList(CallLine::Work)),
      m_dial(makeButton("~Dial", "dial")), m_timeCall(makeButton("~Time call", "timeCall")),
      m_pickup(makeButton("~Pickup", "pickup")) {
    setWindowTitle("Phone Dialer");
    tkraall::setHelpPanel(this, HELP_DIALER);
    buildLayout();
    connectControls();
    showAddresses();
    showState();
    // After showState(), which has by then disabled the buttons that do not apply yet.
    m_display->setFocus();
    // Only the position is restored, because the layout fixes the size.
    Window_GetSettings(placementKey, *this, Restore::Position);
}

void DialerDialog::buildLayout() {
    const int line = fontMetrics().height();
    m_display->setObjectName("display");
    m_display->setAccessibleName("Display");
    m_display->setColours(QColor(0x00EEEE), QColor(0x020202));
    m_display->setLongTextsMove(true);
    m_display->setFixedHeight(line * 5 / 2);
    // Somewhere for the focus to be while all three buttons are disabled, as the lists keep their keys.
    m_display->setFocusPolicy(Qt::StrongFocus);

    auto* group = new QGroupBox;
    auto* lists = new QGridLayout(group);
    lists->addWidget(makeCaption("~Home", m_homeNumbers), 0, 0);
    lists->addWidget(m_homeNumbers, 1, 0);
    lists->addWidget(makeCaption("~Work", m_workNumbers), 0, 1);
    lists->addWidget(m_workNumbers, 1, 1);
    lists->setRowStretch(1, 1);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(line * 2 / 3);
    grid->addWidget(m_display, 0, 0, 1, 4);
    grid->addWidget(m_keypad, 1, 0, 2, 1);
    grid->addWidget(group, 1, 1, 1, 3);
    int column = 0;
    for (QPushButton* button : {m_dial, m_timeCall, m_pickup}) {
        // An auto-default button would take Enter for itself. Here Enter is meant to dial
        // whichever button has the focus, which takeKey() sees to.
        button->setAutoDefault(false);
        button->setMinimumSize(line * 8, line * 7 / 4);
        // Column 0 belongs to the keypad, so the three buttons go to columns 1 to 3.
        grid->addWidget(button, 2, ++column);
    }
}

void DialerDialog::connectControls() {
    // The number lists are left out, so keys pressed there do not reach takeKey().
    for (QWidget* control : std::initializer_list<QWidget*>{m_display, m_dial, m_timeCall, m_pickup})
        hookEvent(control, QEvent::KeyPress,
                  [this](QEvent* event) { return takeKey(*static_cast<QKeyEvent*>(event)); });
    connect(m_keypad, &Keypad::pressed, this, &DialerDialog::pressKeypad);
    for (NumberList* list : {m_homeNumbers, m_workNumbers})
        connect(list, &NumberList::chosen, this, &DialerDialog::PhoneBook_GetNumber);

    connect(m_dial, &QPushButton::clicked, this, &DialerDialog::dial);
    connect(m_timeCall, &QPushButton::clicked, this, &DialerDialog::timeCall);
    connect(m_pickup, &QPushButton::clicked, this, &DialerDialog::pickUp);
    // finished() follows both accept() and reject(), so the modem is closed however the dialog
    // ends.
    connect(this, &QDialog::finished, this, [this] { m_modem.close(); });

    connect(m_ticker, &Ticker::tick, this, [this] {
        m_dialer.tick();
        showState();
    });
    // The dialer cannot tell when a moving text has run through, so the display reports it and the
    // new state is shown.
    connect(m_display, &LedFace::scrollEnded, this, [this] {
        m_dialer.scrollEnded();
        showState();
    });
}

void DialerDialog::showAddresses() {
    const QList<_ADDRESSES> addresses = m_store.addresses();
    m_homeNumbers->showAddresses(addresses);
    m_workNumbers->showAddresses(addresses);
}

void DialerDialog::showState() {
    const DialerDisplay& display = m_dialer.display();
    m_display->setText(forTheFace(display.text));
    m_display->setAlignment(display.alignment);
    // Set only on a change, so that a refresh in between, such as the tick of each second, does
    // not disturb a text on its way.
    if (m_display->isScrolling() != display.isScrolling)
        m_display->setScrolling(display.isScrolling);

    const auto enable = [this](QWidget* button, bool enabled) {
        // The focus moves before the button is disabled; otherwise Qt would hand it to whichever
        // widget comes next.
        if (!enabled && focusWidget() == button)
            m_display->setFocus();
        button->setEnabled(enabled);
    };
    enable(m_dial, m_dialer.canDial());
    enable(m_timeCall, m_dialer.canTimeCall());
    enable(m_pickup, m_dialer.canPickUp());
    m_keypad->setEnabled(!m_dialer.isTiming());
}

// ---- Entering a number

void DialerDialog::showNumber(const QString& number, const CalledParty& party) {
    m_dialer.showNumber(number);
    // The number is kept with its party, so that whomIsCalled() can name the right one where
    // several addresses share a number.
    m_chosen = {number, party};
    showState();
}

bool DialerDialog::takeKey(const QKeyEvent& event) {
    const int key = event.key();
    // Space belongs to the button that has the focus, unless a number is being entered.
    const bool pressesButton =
        key == Qt::Key_Space && focusWidget() != m_display && m_dialer.number().isEmpty();
    // Keys with Ctrl or Alt are left to shortcuts and button mnemonics. Shift is not tested, since
    // characters such as "(" may need it.
    if (pressesButton || event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier))
        return false;

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // click() does nothing while the button is disabled, but the key still counts as taken.
        m_dial->click();
        return true;
    }
    if (key == Qt::Key_Escape || key == Qt::Key_Delete)
        Clear_Dialer();
    else if (key == Qt::Key_Backspace)
        m_dialer.Dial_DelNum();
    else if (event.text().size() == 1 && QStringView(u"()- ").contains(event.text()))
        m_dialer.Dial_AddAscii(event.text().front());
    else
        return m_keypad->press(event);
    // A number edited by hand no longer stands for the chosen party. Keys passed to the keypad
    // have returned by now; pressKeypad() does the same for digits.
    m_chosen.reset();
    showState();
    return true;
}

void DialerDialog::pressKeypad(QChar key) {
    if (key == '*') {
        accept();
    } else if (key == '#') {
        // Either list may have no selection, in which case its number is offered as an empty text.
        const std::optional<PhoneBookEntry> home = m_homeNumbers->selectedEntry();
        const std::optional<PhoneBookEntry> work = m_workNumbers->selectedEntry();
        chooseNumber(this, home ? home->number : QString(), work ? work->number : QString(),
                     [this, home, work](const QString& number) {
                         // An empty number changes nothing. Otherwise it must be one of the two
                         // offered, as anything but the home number is taken from the work entry.
                         if (!number.isEmpty())
                             showNumber(number, home && home->number == number ? home->party : work->party);
                     });
    } else {
        m_dialer.addDigit(key);
        m_chosen.reset();
        showState();
    }
}

// Nothing is cleared while a call is being timed. If there is a call to pick up, clearing does
// that, which also hangs up the modem, instead of only emptying the display.
void DialerDialog::Clear_Dialer() {
    if (m_dialer.isTiming())
        return;
    if (m_dialer.canPickUp())
        pickUp();
    else
        m_dialer.reset();
}

void DialerDialog::PhoneBook_GetNumber(const PhoneBookEntry& entry) {
    m_dialer.resetCallTimer();
    showNumber(entry.number, entry.party);
    // Picking from a list leaves the dialog ready for Enter or Space to dial.
    m_dial->setFocus();
}

CalledParty DialerDialog::whomIsCalled(const QString& number) const {
    if (m_chosen && m_chosen->number == number)
        return m_chosen->party;
    // The search goes through the addresses in the sort order the dialog was given.
    return Address_GetNameFromNumber(SortRecords(m_store.addresses(), m_order), number);
}

// ---- The call

void DialerDialog::dial() {
    if (!reportModem(m_modem.Modem_Open()))
        return;
    m_dialer.prepareCall();
    const QString number = m_dialer.number();
    // A number such as "()-" has no digits to dial and does not reach the modem.
    if (!dialledDigits(number).isEmpty() && reportModem(m_modem.dial(number))) {
        // Kept apart from the display, so that timing and logging still refer to this call if
        // another number is entered later.
        m_called = whomIsCalled(number);
        m_dialer.callPlaced(m_called.name);
        emit addressCalled(m_called.recordNumber);
    }
    showState();
    // The modem stays open only while there is a call to pick up. A number without digits or a
    // failed dialling ends in closing it.
    if (m_dialer.canPickUp())
        m_pickup->setFocus();
    else
        m_modem.close();
}

void DialerDialog::pickUp() {
    m_dialer.pickedUp();
    // The controls are brought up to date before hanging up, whose failure would put a message in
    // front of them.
    showState();
    reportModem(m_modem.hangUp());
}

bool DialerDialog::reportModem(const QString& failure) {
    // An empty text means that the modem succeeded.
    if (!failure.isEmpty())
        tkraall::MBox(this, "ok", "e", 0, {}, failure);
    return failure.isEmpty();
}

// ---- Timing it

void DialerDialog::timeCall() {
    if (m_dialer.isTiming()) {
        // The same button starts and stops. Here nothing is waiting for the end of the call, so
        // the continuation is empty.
        endTimedCall([] {});
        return;
    }
    m_dialer.startTiming();
    m_ticker->start(std::chrono::seconds(1));
    showState();
}

// Without a running timer `goOn` is called at once. Otherwise Yes logs the call first, No discards
// the time, and Cancel leaves the timer running and drops `goOn`.
void DialerDialog::Dial_StopTimer(const Continuation& goOn) {
    if (!m_dialer.isTiming()) {
        goOn();
        return;
    }
    tkraall::MBox(this, "ync", "w", 0, {}, timerQuestion, [this, goOn](Answer answer) {
        if (answer == MBID_YES) {
            endTimedCall(goOn);
        } else if (answer == MBID_NO) {
            m_ticker->stop();
            m_dialer.abandonTiming();
            showState();
            goOn();
        }
    });
}

/// Where the call cannot be stored, `goOn` is left out: the dialer stays, and with it the message.
void DialerDialog::endTimedCall(const Continuation& goOn) {
    // Taken first, because the entry dialog below may stay open for a long while before the call
    // is logged.
    const GuiDateTime stopTime = GuiNow();
    m_ticker->stop();
    m_dialer.endTiming();
    showState();
    if (m_called.recordNumber != noRecord) {
        if (logCall(stopTime))
            goOn();
        return;
    }

    // The number belongs to no stored address, so the user is offered a new one with the dialled
    // number already filled in.
    Contact stranger{{.lastName = "New Number", .homePhone = m_dialer.dialledText()}};
    auto* entry = new EntryDialog(this, m_store, stranger);
    connect(entry, &EntryDialog::stored, this, [this](const _ADDRESSES& address) {
        m_called.recordNumber = address.recordNumber;
        // The user may have moved the number to the work field. An empty home phone therefore
        // makes it a call to the work line.
        m_called.line = address.homePhone.isEmpty() ? CallLine::Work : CallLine::Home;
    });
    // Relies on `stored` having come first, as that is what sets the record number used here.
    connect(entry, &QDialog::accepted, this, [this, stopTime, goOn] {
        showAddresses();
        emit addressCalled(m_called.recordNumber);
        if (logCall(stopTime))
            goOn();
    });
    // Giving up the new address leaves the call out of the log, but what the user wanted to do
    // next still goes ahead.
    connect(entry, &QDialog::rejected, this, goOn);
    openDialog(entry);
}

bool DialerDialog::logCall(GuiDateTime stopTime) {
    // Fetched at the end of the call, so that changes made to the address since dialling are not
    // overwritten.
    _ADDRESSES address = m_store.Address_Get(m_called.recordNumber);
    recordCall(address, m_called.line, m_dialer.callSeconds(), stopTime);
    return tkraall::report(this, m_store.Address_Put(address));
}

void DialerDialog::reject() {
    // Closing the window comes through here as well. While the question is open, and after Cancel,
    // the dialog stays; its position is saved once it really closes.
    Dial_StopTimer([this] {
        Window_SetSettings(placementKey, *this);
        QDialog::reject();
    });
}

} // namespace tkrabook
