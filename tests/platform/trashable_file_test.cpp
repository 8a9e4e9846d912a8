/*
 * Moves one watched file to another folder and one to the trash, and expects the signal from the
 * second alone.
 */
#include "platform/core/trashable_file.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

TEST(TrashableFileTest, OnlyTheTrashCounts) {
    const rig::TempFolder elsewhere;
    const TrashableFile moved("../note.txt", "moved");
    const TrashableFile trashed("../note.txt", "trashed");
    const QSignalSpy movedNews(&moved, &TrashableFile::trashed);
    const QSignalSpy trashedNews(&trashed, &TrashableFile::trashed);

    ASSERT_TRUE(QFile::rename(moved.path(), elsewhere.path("note.txt")));
    ASSERT_TRUE(QFile::moveToTrash(trashed.path()));
    EXPECT_TRUE(rig::waitUntil([&] { return trashedNews.size() == 1; }));
    // That a signal stays away shows only after pending events are handled, so this comes before
    // the check on movedNews.
    rig::settle();
    EXPECT_TRUE(movedNews.isEmpty());
    EXPECT_EQ(elsewhere.read("note.txt"), "moved");
}

} // namespace
