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
        WindowFrame frame;
        QRect expected;
    } cases[] = {
        {"on the second screen", {1200, 100, 200, 150}, WindowFrame::unknown(), {1200, 100, 200, 150}},
        {"across both", {900, 100, 200, 150}, WindowFrame::none(), {900, 100, 200, 150}},
        {"half off the left", {-100, 100, 200, 150}, WindowFrame::none(), {-100, 100, 200, 150}},
        // The mouse needs 32 pels of a window to get hold of it.
        {"32 pels in view at the left", {-168, 100, 200, 150}, WindowFrame::none(), {-168, 100, 200, 150}},
        {"32 pels in view at the bottom", {1200, 568, 200, 150}, WindowFrame::none(), {1200, 568, 200, 150}},
        {"a few pels in view at the right",
         {1790, 100, 200, 150},
         WindowFrame::none(),
         {1600, 100, 200, 150}},
        // Its lower border too is brought into view.
        {"a few pels in view at the bottom",
         {1200, 590, 200, 150},
         WindowFrame::unknown(),
         {1200, 446, 200, 150}},
        {"under the panel", {0, 752, 48, 48}, WindowFrame::none(), {0, 712, 48, 48}},
        {"off every screen", {5000, -900, 200, 150}, WindowFrame::none(), {800, 0, 200, 150}},
        {"its title bar off the top", {50, 0, 200, 150}, WindowFrame::unknown(), {50, 40, 200, 150}},
        {"absurdly large", {0, 0, 30000, 100}, WindowFrame::none(), {0, 0, 1000, 100}},
        {"wider than its screen", {0, 100, 1500, 300}, WindowFrame::none(), {0, 100, 1000, 300}},
    };
    for (const auto& [what, window, frame, expected] : cases)
        EXPECT_EQ(broughtIntoView(window, frame, screens), expected) << what;
}

TEST(StoredRect, AWindowStoredOnALargerScreenComesUpWhollyOnASmallOne) {
    // 640 x 512 with a panel of 24 along the bottom, as 1280 x 1024 at twice the scale.
    const QRect whole(0, 0, 640, 512);
    const QList<ScreenArea> screen = {{whole, {0, 0, 640, 488}}};
    const struct {
        const char* what;
        StoredRect stored;
        WindowFrame frame;
        QRect expected;
    } cases[] = {
        // Room is left above for a tall title bar, and around for a border.
        {"too wide and too tall", {100, 20, 900, 700}, WindowFrame::unknown(), {4, 40, 632, 444}},
        {"too tall", {10, 0, 300, 600}, WindowFrame::unknown(), {10, 40, 300, 444}},
        {"too wide, its title bar in view", {-50, 200, 700, 200}, WindowFrame::unknown(), {4, 112, 632, 200}},
        {"too large, without a frame", {0, 0, 900, 700}, WindowFrame::none(), {0, 0, 640, 488}},
        {"as large as the room", {0, 24, 640, 448}, WindowFrame::unknown(), {0, 40, 640, 448}},
    };
    for (const auto& [what, stored, frame, expected] : cases) {
        const QRect shown = broughtIntoView(fromStored(stored, whole), frame, screen);
        EXPECT_EQ(shown, expected) << what;
        EXPECT_TRUE(QRect(0, 0, 640, 488).contains(shown)) << what;
    }
}

TEST(StoredRect, AWindowThatTheProgramPlacesLiesWhollyInViewWithItsFrame) {
    const QRect whole(0, 0, 1024, 600);
    const QList<ScreenArea> screen = {{whole, whole}};
    // A title bar of 25 and a border of 1, as the window manager draws them.
    const WindowFrame frame{{1, 25, 1, 1}};
    const struct {
        const char* what;
        QRect window;
        WindowFrame frame;
        Chosen chosen;
        QRect expected;
    } cases[] = {
        {"centred, its title bar above the screen",
         {77, 12, 868, 576},
         frame,
         Chosen::byProgram,
         {77, 25, 868, 574}},
        {"in the corner, its border below the screen",
         {56, 266, 614, 334},
         frame,
         Chosen::byProgram,
         {56, 265, 614, 334}},
        {"in the corner, before the frame is known",
         {56, 266, 614, 334},
         WindowFrame::unknown(),
         Chosen::byProgram,
         {56, 262, 614, 334}},
        {"its frame just in view", {1, 25, 200, 574}, frame, Chosen::byProgram, {1, 25, 200, 574}},
        // Where the user put it, a window may lie partly off the screen, by its title bar.
        {"by the user, half off the left",
         {-100, 100, 200, 150},
         frame,
         Chosen::byUser,
         {-100, 100, 200, 150}},
        {"by the user, its title bar above the screen",
         {50, 12, 200, 150},
         frame,
         Chosen::byUser,
         {50, 25, 200, 150}},
        {"by the user, too tall with its frame",
         {50, 25, 200, 576},
         frame,
         Chosen::byUser,
         {50, 25, 200, 574}},
        // Lest it creep down from one start to the next.
        {"by the user, before the frame is known",
         {50, 12, 200, 150},
         WindowFrame::unknown(),
         Chosen::byUser,
         {50, 12, 200, 150}},
    };
    for (const auto& [what, window, frame, chosen, expected] : cases) {
        const QRect shown = broughtIntoView(window, frame, screen, chosen);
        EXPECT_EQ(shown, expected) << what;
        if (chosen == Chosen::byProgram) {
            EXPECT_TRUE(whole.contains(shown.marginsAdded(frame.margins))) << what;
        }
    }
}

} // namespace
