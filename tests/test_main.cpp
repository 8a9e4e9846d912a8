/*
 * Runs the tests under a Sandbox that is made before the QApplication and outlives it.
 */
#include "tests/rig/sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    const rig::Sandbox sandbox;
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
