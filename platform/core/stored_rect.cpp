#include "platform/core/stored_rect.h"

#include <algorithm>

inline namespace platform {
namespace {

/// X11 counts pixels in shorts.
constexpr qint32 largestCoordinate = 32767;
/// So much of a window must show for the mouse to find it.
constexpr int grip = 32;
/// The real height of a title bar is unknown until the window is up: some of it must show, and a window
/// that has to be moved gets room for a tall one, and for a border around it.
constexpr int leastTitleBar = 10;
constexpr int tallTitleBar = 40;
constexpr int border = 4;

qint64 areaOf(const QRect& rect) {
    return qint64{rect.width()} * rect.height();
}

bool isUnderPanel(const QRect& window, const ScreenArea& screen) {
    return (window & screen.whole) != (window & screen.available);
}

/// The frame that a window is judged by: the real one, or a guess that is lenient where the user chose the
/// place, lest a window that was fine last time creep down at each start.
QMargins judgedFrame(const WindowFrame& frame, Chosen chosen) {
    if (frame.isKnown)
        return frame.margins;
    return chosen == Chosen::byUser ? QMargins(0, leastTitleBar, 0, 0)
                                    : QMargins(border, tallTitleBar, border, border);
}

bool canBeGripped(const QRect& window, const QMargins& frame, const ScreenArea& screen) {
    const QRect showing = window & screen.available;
    return showing.width() >= std::min(grip, window.width()) &&
           showing.height() >= std::min(grip, window.height()) &&
           window.top() - frame.top() >= screen.available.top();
}

} // namespace

StoredRect toStored(const QRect& window, const QRect& mainScreen) {
    return {window.left() - mainScreen.left(), mainScreen.bottom() - window.bottom(), window.width(),
            window.height()};
}

QRect fromStored(const StoredRect& stored, const QRect& mainScreen) {
    QRect window(0, 0, std::clamp(stored.cx, 1, largestCoordinate),
                 std::clamp(stored.cy, 1, largestCoordinate));
    window.moveLeft(mainScreen.left() + std::clamp(stored.x, -largestCoordinate, largestCoordinate));
    window.moveBottom(mainScreen.bottom() - std::clamp(stored.y, -largestCoordinate, largestCoordinate));
    return window;
}

QRect broughtIntoView(const QRect& window, const WindowFrame& frame, const QList<ScreenArea>& screens,
                      Chosen chosen) {
    if (screens.isEmpty())
        return window;
    const ScreenArea& screen = *std::ranges::max_element(
        screens, {}, [&window](const ScreenArea& candidate) { return areaOf(window & candidate.whole); });

    const QMargins judged = judgedFrame(frame, chosen);
    const QRect framed = window.marginsAdded(judged);
    const bool fits = chosen == Chosen::byUser ? framed.width() <= screen.available.width() &&
                                                     framed.height() <= screen.available.height() &&
                                                     canBeGripped(window, judged, screen)
                                               : screen.available.contains(framed);
    if (fits && !isUnderPanel(window, screen))
        return window;

    const QRect room = screen.available.marginsRemoved(judgedFrame(frame, Chosen::byProgram));
    const QSize size = window.size().boundedTo(room.size());
    return {QPoint(std::clamp(window.left(), room.left(), room.right() + 1 - size.width()),
                   std::clamp(window.top(), room.top(), room.bottom() + 1 - size.height())),
            size};
}

} // namespace platform
