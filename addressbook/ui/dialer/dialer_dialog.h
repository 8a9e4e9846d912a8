#pragma once

#include "addressbook/core/address_order.h"
#include "addressbook/core/address_store.h"
#include "addressbook/core/dialer/dialer.h"
#include "addressbook/core/dialer/modem.h"
#include "addressbook/core/dialer/phone_book.h"
#include "platform/core/ticker.h"
#include "platform/ui/led_face.h"

#include <QDialog>
#include <QPushButton>

namespace tkrabook {

class Keypad;
class NumberList;

/// "Phone Dialer". It shows a Dialer, and joins it to the keys, the modem, the clock and the addresses.
class DialerDialog : public QDialog {
    Q_OBJECT

public:
    /// Of several addresses with the same number, the first in `order` is taken to be the one called when
    /// the number is typed.
    DialerDialog(QWidget* owner, AddressStore& store, SortField order);

    /// A number chosen from an address: a call to it is that address's.
    void showNumber(const QString& number, const CalledParty& party);

    /// The window's Close. It asks first if a call is being timed.
    void reject() override;

signals:
    /// With noRecord if the number is nobody's.
    void addressCalled(qint16 recordNumber);

private:
    using Continuation = std::function<void()>;

    void buildLayout();
    void connectControls();
    void showAddresses();
    void showState();

    bool takeKey(const QKeyEvent& event);
    void pressKeypad(QChar key);
    void Clear_Dialer();
    void PhoneBook_GetNumber(const PhoneBookEntry& entry);
    /// The chosen address while the display shows its number, else the first with the same digits.
    CalledParty whomIsCalled(const QString& number) const;

    void dial();
    void pickUp();
    /// Tells the user of a failure. Returns whether all was well.
    bool reportModem(const QString& failure);

    void timeCall();
    void Dial_StopTimer(const Continuation& goOn);
    void endTimedCall(const Continuation& goOn);
    bool logCall(GuiDateTime stopTime);

    AddressStore& m_store;
    SortField m_order;
    Dialer m_dialer;
    Modem m_modem;
    /// The number put on the display from an address, until the user changes it by hand.
    struct ChosenNumber {
        QString number;
        CalledParty party;
    };
    std::optional<ChosenNumber> m_chosen;
    CalledParty m_called;
    Ticker* m_ticker;

    LedFace* m_display;
    Keypad* m_keypad;
    NumberList* m_homeNumbers;
    NumberList* m_workNumbers;
    QPushButton* m_dial;
    QPushButton* m_timeCall;
    QPushButton* m_pickup;
};

} // namespace tkrabook
