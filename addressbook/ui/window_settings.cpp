/*
 * Stores a window's place as five 16-bit numbers in the profile and puts the window back there, or
 * centres it if the stored width is below 1.
 */
#include "addressbook/ui/window_settings.h"

#include "addressbook/core/book_settings.h"
#include "platform/ui/placement.h"
#include "tkraall.h"

namespace tkrabook {
namespace {

/// x, y, width, height, and 1 for a maximised window.
using Placement = std::array<qint16, 5>;

} // namespace

void Window_SetSettings(const QString& key, const QWidget& window) {
    if (!isInNormalState(window))
        return;
    const StoredRect place = storedGeometry(window);
    ProfileChanges changes;
    GuiProfileWriteData(changes, bookSection, key,
                        Placement{static_cast<qint16>(place.x), static_cast<qint16>(place.y),
                                  static_cast<qint16>(place.cx), static_cast<qint16>(place.cy), 0});
    tkraall::remember(changes);
}

void Window_GetSettings(const QString& key, QWidget& window, Restore what) {
    // Starts as zeros, so when nothing is stored under the key the width stays 0 and the window is
    // centred.
    Placement placement{};
    GuiProfileReadData(tkraall::settings().section(bookSection), key, placement);
    const auto [x, y, cx, cy, maximised] = placement;
    if (cx < 1) {
        tkraall::Dialog_Center(&window);
    } else if (what == Restore::Position) {
        restorePosition(window, x, y);
    } else {
        // The normal geometry is set before maximising, so that the window has a size and place to
        // go back to when the user restores it.
        restoreGeometry(window, {x, y, cx, cy});
        if (maximised == 1)
            window.setWindowState(Qt::WindowMaximized);
    }
}

} // namespace tkrabook
