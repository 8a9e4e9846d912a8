#pragma once

#include "tests/rig/folders.h"
#include "tests/rig/widgets.h"
#include "tkraall.h"

#include <gmock/gmock.h>

namespace rig {

/// A test with the shared services running in an empty data folder.
/// It is all in this header so that it binds to whichever form of the library the test program links.
class ServicesTest : public testing::Test {
protected:
    ServicesTest() { tkraall::start(m_folder.path()); }

    ~ServicesTest() override {
        deleteStrayDialogs();
        tkraall::stop();
    }

    TempFolder m_folder;
};

} // namespace rig
