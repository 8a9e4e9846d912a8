#pragma once

#include <QString>

namespace tkrabook {

/// What the dialer's display shows.
struct DialerDisplay {
    QString text;
    bool isScrolling = false;
    /// Of a text that stands still.
    Qt::Alignment alignment = Qt::AlignHCenter;
};

/// The dialer's state from the first digit to the end of a timed call: the display, the call's seconds, and
/// what can be pressed. It knows no modem, clock or address; the window tells it what has happened.
class Dialer {
public:
    const DialerDisplay& display() const { return m_display; }
    /// Empty while the display shows a message, whose digits must never be dialled.
    QString number() const { return m_showsMessage ? QString() : m_display.text; }
    /// The number of the last call as it stood on the display, punctuation and all.
    const QString& dialledText() const { return m_dialledText; }
    int callSeconds() const { return m_callSeconds; }

    bool canDial() const { return m_canDial && !m_isTiming; }
    bool canPickUp() const { return m_canPickUp; }
    bool canTimeCall() const { return m_canTimeCall; }
    bool isTiming() const { return m_isTiming; }

    // ---- Entering a number

    void showNumber(const QString& number);
    /// The first digit takes the place of a message.
    void addDigit(QChar digit);
    /// A bracket, a hyphen or a blank. Like a digit, the first takes the place of a message, so that nothing
    /// typed is lost: "(555)" typed over the banner is "(555)". Nothing is added while a call is timed, when
    /// the keypad takes nothing either.
    void Dial_AddAscii(QChar character);
    void Dial_DelNum() { m_display.text.chop(1); }
    /// Back to the scrolling banner.
    void reset();
    void resetCallTimer() { m_callSeconds = 0; }

    // ---- The call

    /// The port is open; whether there is anything to dial remains to be seen.
    void prepareCall();
    /// The modem has been given number().
    void callPlaced(const QString& calledName);
    void pickedUp();

    // ---- Timing it

    void startTiming() { m_isTiming = true; }
    /// A second has passed.
    void tick();
    /// The banner has run through once.
    void scrollEnded();
    /// callSeconds() stays, to be recorded. The same call cannot be timed again.
    void endTiming();
    /// For a call that is not to be recorded.
    void abandonTiming();

private:
    void Dial_Display(bool scrolling, Qt::Alignment alignment);
    void showMessage(const QString& text);
    void showBanner();

    DialerDisplay m_display{"press f1 for operator assistance...* to close dialer...", true};
    bool m_showsMessage = true;
    QString m_dialledText;
    QString m_calledName;
    int m_callSeconds = 0;
    bool m_canDial = false;
    bool m_canPickUp = false;
    bool m_canTimeCall = false;
    bool m_isTiming = false;
};

} // namespace tkrabook
