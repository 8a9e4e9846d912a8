#include "platform/ui/placement.h"
#include "tests/rig/qt_values.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(Placement, AWindowTooLargeForTheScreenKeepsItsStoredPlaceUntilTheUserChangesIt) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const StoredRect tooLarge{100, 50, available.width() + 400, available.height() + 300};
    QWidget window;
    // Another child, which the remembered place must not be taken for.
    auto* layout = new QVBoxLayout(&window);
    restoreGeometry(window, tooLarge);
    EXPECT_TRUE(available.contains(window.geometry()));
    EXPECT_EQ(storedGeometry(window), tooLarge);

    window.resize(300, 200);
    EXPECT_EQ(storedGeometry(window),
              toStored(window.geometry(), QGuiApplication::primaryScreen()->geometry()));
    EXPECT_EQ(storedGeometry(window).cx, 300);

    // Put again where it fits, it is remembered as it lies.
    restoreGeometry(window, tooLarge);
    const StoredRect fitting{100, 50, 300, 200};
    restoreGeometry(window, fitting);
    EXPECT_EQ(storedGeometry(window), fitting);
    EXPECT_EQ(window.layout(), layout);
}

TEST(Placement, AWindowThatTheProgramFittedToTheScreenIsRememberedWhereItLies) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(300, available.height());
    centreOnScreen(window);
    // Shrunk to leave room for its title bar, and not put back where it was first meant to go next time.
    EXPECT_LT(window.height(), available.height());
    EXPECT_TRUE(available.contains(window.geometry()));
    EXPECT_EQ(storedGeometry(window),
              toStored(window.geometry(), QGuiApplication::primaryScreen()->geometry()));
}

} // namespace
