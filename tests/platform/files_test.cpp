/*
 * Checks the file functions against real temporary folders, with links, pipes, devices and
 * provoked failures. Calls report through a Status, which tests as true on success and otherwise
 * carries a reason or message. FullDisk and ReadOnlyFolder work for the length of a block, so the
 * checks after its closing brace see a folder without hindrance.
 */
#include "platform/core/files.h"
#include "tests/rig/folders.h"

#include <QDir>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNothingElseBehind) {
    const rig::TempFolder folder;
    ASSERT_TRUE(replaceFile(folder.path("data"), "old", FileAccess::OwnerOnly));
    {
        // The limit lies above the three bytes of "old" and below the 13 of "much too long", so
        // each of the writes begins but cannot end.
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
        // Removing a name takes write permission on its folder, not on the file, so this fails
        // although the file belongs to the test.
        const rig::ReadOnlyFolder readOnly(folder.path());
        EXPECT_FALSE(replaceFile(folder.path("data"), "new", FileAccess::OwnerOnly));
        EXPECT_FALSE(removeFile(folder.path("data")));
    }
    EXPECT_EQ(folder.read("data"), "old");
    // No temporary file is left over, nor a "log" that the failed append had begun.
    EXPECT_THAT(folder.names(), ElementsAre("data"));
}

TEST(Files, WhatIsNoRegularFileIsNeitherReadNorWritten) {
    const rig::TempFolder folder;
    // Opening a pipe for reading normally blocks until a writer comes, so a readFile that simply
    // opened it could hang the test here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.path("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
    folder.write("file", "text");
    // The flag is true for a regular file and for a name not yet taken. The entries under /proc
    // and /sys call themselves regular files in their file mode, so that mode alone does not
    // decide the matter.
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
    // This file exists before with the usual permissions, so replacing it must narrow them, while
    // "log" must be narrow from its creation.
    folder.write("data", "readable by all");
    ASSERT_TRUE(replaceFile(folder.path("data"), "new", FileAccess::OwnerOnly));
    ASSERT_TRUE(appendToFile(folder.path("log"), "one ", FileAccess::OwnerOnly));
    ASSERT_TRUE(appendToFile(folder.path("log"), "two", FileAccess::OwnerOnly));

    EXPECT_EQ(folder.read("data"), "new");
    EXPECT_EQ(folder.read("log"), "one two");
    for (const QString& name : folder.names())
        EXPECT_FALSE(QFile::permissions(folder.path(name)) & (QFile::ReadGroup | QFile::ReadOther)) << name;
}

TEST(Files, ADamagedFileIsSetAsideUnderAFreeNameAndALinkAloneMoves) {
    const rig::TempFolder folder;
    const rig::TempFolder elsewhere;
    elsewhere.write("letter", "Dear Sir");
    folder.write("a.dat", "damaged");
    folder.write("a.dat.bad", "set aside earlier");
    // A link to nothing still takes up its name, though an existence check that follows links
    // would call it free. With ".bad" and ".2.bad" both taken, a.dat has to go to "a.dat.3.bad".
    ASSERT_TRUE(QFile::link(elsewhere.path("gone"), folder.path("a.dat.2.bad")));
    ASSERT_TRUE(QFile::link(elsewhere.path("letter"), folder.path("b.dat")));

    const Status first = setAsideDamaged(folder.path("a.dat"));
    EXPECT_TRUE(first.message().contains("a.dat.3.bad")) << first.message();
    EXPECT_EQ(folder.read("a.dat.bad"), "set aside earlier");
    EXPECT_TRUE(QFileInfo(folder.path("a.dat.2.bad")).isSymLink());
    EXPECT_EQ(folder.read("a.dat.3.bad"), "damaged");

    // Here the first name is free. The link itself is renamed, and the letter it points to stays
    // where it is, unchanged.
    EXPECT_TRUE(setAsideDamaged(folder.path("b.dat")).message().contains("b.dat.bad"));
    EXPECT_TRUE(QFileInfo(folder.path("b.dat.bad")).isSymLink());
    EXPECT_THAT(elsewhere.names(), ElementsAre("letter"));
    EXPECT_EQ(elsewhere.read("letter"), "Dear Sir");
}

TEST(Files, TheCurrentFolderIsFoundWhateverItsName) {
    const rig::TempFolder folder;
    // The byte E9 alone is not valid UTF-8, so this name may not survive the way through a QString
    // and back.
    for (const QByteArray& name : {QByteArray("plain"), QByteArray("caf\xe9")}) {
        const QByteArray path = QFile::encodeName(folder.path()) + '/' + name;
        ASSERT_EQ(::mkdir(path.constData(), 0700), 0);
        ASSERT_EQ(::chdir(path.constData()), 0);
        // Made through currentFolder() and then looked up by a relative name: both must mean the
        // same folder, however its path is spelt. Only the plain name can also be compared as
        // text.
        ASSERT_TRUE(replaceFile(QDir(currentFolder()).filePath("made"), "here", FileAccess::OwnerOnly));
        EXPECT_TRUE(QFile::exists("made")) << name.constData();
        if (name == "plain") {
            EXPECT_EQ(currentFolder(), QFile::decodeName(path));
        }
        // The process must leave the folder before it is removed, or later relative paths would
        // have no folder to start from.
        ASSERT_EQ(::chdir("/"), 0);
        ::unlink((path + "/made").constData());
        ::rmdir(path.constData());
    }
}

} // namespace
