/*
 * Keeps the state of the dialer's display and of the call in progress. callPlaced() remembers the
 * dialled text and the name, which tick() shows in turn with the elapsed time and abandonTiming()
 * uses to restore the number. Most changes go through Dial_Display(), which also resets m_canDial,
 * so a method that wants another value sets it afterwards.
 */
#include "addressbook/core/dialer/dialer.h"

#include "platform/core/date_texts.h"

namespace tkrabook {
namespace {

constexpr auto banner = "PRESS F1 for operator assistance...* to close dialer...";

/// What a timed call shows in each three seconds of a minute: the time, the name or the dialled text.
constexpr QStringView turns = u"tnttttndtttndtttndtt";
constexpr int secondsPerTurn = 3;

} // namespace

void Dialer::Dial_Display(bool scrolling, Qt::Alignment alignment) {
    // A scrolling text is dropped, so that a number does not get added to the banner.
    m_display = {m_display.isScrolling ? QString() : m_display.text, scrolling, alignment};
    m_canDial = !scrolling;
}

void Dialer::showMessage(const QString& text) {
    m_display.text = text;
    m_showsMessage = true;
}

void Dialer::showBanner() {
    Dial_Display(true, m_display.alignment);
    showMessage(banner);
}

void Dialer::showNumber(const QString& number) {
    Dial_Display(false, Qt::AlignRight);
    m_display.text = number;
    m_showsMessage = false;
}

void Dialer::addDigit(QChar digit) {
    showNumber(number() + digit);
}

void Dialer::Dial_AddAscii(QChar character) {
    if (!m_isTiming)
        showNumber(number() + character);
}

void Dialer::reset() {
    showBanner();
    resetCallTimer();
}

void Dialer::prepareCall() {
    Dial_Display(false, Qt::AlignLeft);
    resetCallTimer();
}

void Dialer::callPlaced(const QString& calledName) {
    // Taken before showMessage() replaces the text on display.
    m_dialledText = number();
    m_calledName = calledName;
    showMessage("Calling..." + calledName);
    m_canDial = false;
    m_canPickUp = true;
    m_canTimeCall = true;
}

void Dialer::pickedUp() {
    m_canPickUp = false;
    m_canDial = true;
}

void Dialer::tick() {
    ++m_callSeconds;
    Dial_Display(false, Qt::AlignHCenter);
    // The 20 letters cover 60 seconds. At 81 seconds, 21 / 3 selects letter 7, a 'd', and the
    // dialled text is shown.
    const QChar turn = turns[m_callSeconds % 60 / secondsPerTurn];
    if (turn == 'n')
        showMessage(m_calledName);
    else if (turn == 'd')
        showMessage(m_dialledText);
    else
        showMessage(durationText(m_callSeconds / 3600, m_callSeconds / 60 % 60, m_callSeconds % 60));
}

void Dialer::scrollEnded() {
    if (m_isTiming)
        Dial_Display(false, Qt::AlignHCenter);
}

void Dialer::endTiming() {
    m_isTiming = false;
    m_canTimeCall = false;
    showBanner();
    // Has to follow showBanner(), whose scrolling display turns dialling off.
    m_canDial = true;
}

void Dialer::abandonTiming() {
    m_isTiming = false;
    showNumber(m_dialledText);
}

} // namespace tkrabook
