#include "platform/core/files.h"
#include "tests/rig/folders.h"

#include <QDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

using testing::ElementsAre;

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNothingElseBehind) {
    const rig::TempFolder folder;
    ASSERT_TRUE(replaceFile(folder.path("data"), "old", FileAccess::OwnerOnly));
    {
        const rig::FullDisk full(5);
        // Five bytes are written, and only the rest fails with the reason.
        for (const Status& status :
             {replaceFile(folder.path("data"), "much too long", FileAccess::OwnerOnly),
              replaceFile(folder.path("data"), QByteArray(100'000, 'x'), FileAccess::OwnerOnly),
              appendToFile(folder.path("data"), "much too long", FileAccess::OwnerOnly),
              appendToFile(folder.path("log"), "much too long", FileAccess::OwnerOnly)})
            EXPECT_EQ(status.reason(), "File too large");
    }
    {
        const rig::ReadOnlyFolder readOnly(folder.path());
        EXPECT_FALSE(replaceFile(folder.path("data"), "new", FileAccess::OwnerOnly));
        EXPECT_FALSE(removeFile(folder.path("data")));
    }
    EXPECT_EQ(folder.read("data"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("data"));
}

TEST(Files, WhatIsNoRegularFileIsNeitherReadNorWritten) {
    const rig::TempFolder folder;
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    folder.write("file", "text");
    const std::pair<QString, bool> cases[] = {
        {folder.path("file"), true},          {folder.path("new"), true}, {folder.path("pipe"), false},
        {folder.path("folder"), false},       {"/dev/null", false},       {"/proc/self/comm", false},
        {"/sys/kernel/uevent_seqnum", false},
    };
    for (const auto& [path, isOrdinary] : cases) {
        EXPECT_EQ(isOrdinaryFileOrNew(path), isOrdinary) << path;
        if (isOrdinary)
            continue;
        QByteArray contents;
        for (const Status& status : {readFile(path, contents), replaceFile(path, "x", FileAccess::Usual),
                                     appendToFile(path, "x", FileAccess::Usual)})
            EXPECT_EQ(status.reason(), notRegularFile) << path;
    }
}

TEST(Files, DataFilesAreTheOwnersAlone) {
    const rig::TempFolder folder;
    folder.write("data", "readable by all");
    ASSERT_TRUE(replaceFile(folder.path("data"), "new", FileAccess::OwnerOnly));
    ASSERT_TRUE(appendToFile(folder.path("log"), "one ", FileAccess::OwnerOnly));
    ASSERT_TRUE(appendToFile(folder.path("log"), "two", FileAccess::OwnerOnly));

    EXPECT_EQ(folder.read("data"), "new");
    EXPECT_EQ(folder.read("log"), "one two");
    for (const QString& name : folder.names())
        EXPECT_FALSE(QFile::permissions(folder.path(name)) & (QFile::ReadGroup | QFile::ReadOther)) << name;
}

} // namespace
