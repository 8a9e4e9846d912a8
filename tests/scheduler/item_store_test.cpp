/*
 * Checks that four new items get the ids 1 to 4, and that storing 3 as deleted frees that number
 * for the next item.
 */
#include "tests/scheduler/scheduler_test.h"

namespace tkrapim {
namespace {

using ItemStoreTest = SchedulerTest;

TEST_F(ItemStoreTest, GivesANewItemTheLowestFreeId) {
    for (const int expected : {1, 2, 3, 4})
        EXPECT_EQ(add(reminder("Dentist", at("2024-03-05 14:30"))), expected);
    add({.sID = 3, .Deleted = 1});
    EXPECT_EQ(store().find(3), nullptr);
    EXPECT_EQ(add(reminder("Dentist", at("2024-03-05 14:30"))), 3);
}

} // namespace
} // namespace tkrapim
