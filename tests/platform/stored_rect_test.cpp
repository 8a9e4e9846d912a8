#include "platform/core/stored_rect.h"
#include "tests/rig/qt_values.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredRect, CountsFromTheBottomLeft) {
    const QRect screen(0, 0, 1000, 800);
    const StoredRect stored{10, 20, 200, 150};
    EXPECT_EQ(fromStored(stored, screen), QRect(10, 630, 200, 150));
    EXPECT_EQ(toStored(fromStored(stored, screen), screen), stored);
}

TEST(StoredRect, OnlyAWindowThatIsOutOfReachIsMoved) {
    // A panel along the bottom of the first screen, and a second screen to its right.
    const QList<ScreenArea> screens = {{{0, 0, 1000, 800}, {0, 0, 1000, 760}},
                                       {{1000, 0, 800, 600}, {1000, 0, 800, 600}}};
    const struct {
        const char* what;
        QRect window;
        bool hasTitleBar;
        QRect expected;
    } cases[] = {
        {"on the second screen", {1200, 100, 200, 150}, true, {1200, 100, 200, 150}},
        {"across both", {900, 100, 200, 150}, false, {900, 100, 200, 150}},
        {"half off the left", {-100, 100, 200, 150}, false, {-100, 100, 200, 150}},
        {"under the panel", {0, 752, 48, 48}, false, {0, 712, 48, 48}},
        {"off every screen", {5000, -900, 200, 150}, false, {800, 0, 200, 150}},
        {"its title bar off the top", {50, 0, 200, 150}, true, {50, 40, 200, 150}},
        {"absurdly large", {0, 0, 30000, 100}, false, {0, 0, 1000, 100}},
    };
    for (const auto& [what, window, hasTitleBar, expected] : cases)
        EXPECT_EQ(broughtIntoView(window, hasTitleBar, screens), expected) << what;
}

} // namespace
