#include "platform/core/machine_library.h"

#include <gmock/gmock.h>

namespace {

/// As CUPS declares them; its header is the platform's own.
using Port = int();
using Server = const char*();

TEST(MachineLibrary, OpensWithAllItsFunctionsOrNotAtAll) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // the application has threads of its own
    const MachineLibrary whole("libcups.so.2", {"cupsServer", "ippPort"});
    ASSERT_TRUE(whole.isOpen());
    EXPECT_GT(whole.function<Port>("ippPort")(), 0);
    EXPECT_DEATH(whole.function<Server>("cupsUser"), "cupsUser was not named");

    const MachineLibrary lacking("libcups.so.2", {"cupsServer", "cupsNoSuchFunction"});
    EXPECT_FALSE(lacking.isOpen());
    EXPECT_EQ(lacking.function<Server>("cupsServer"), nullptr);

    EXPECT_FALSE(MachineLibrary("libtkra-no-such-library.so.1", {"cupsServer"}).isOpen());
}

} // namespace
