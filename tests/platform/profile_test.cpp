/*
 * Tests the settings store from its stored bytes to the rescue of a damaged file. Changes are
 * gathered in a ProfileChanges, commit applies them together, and a ProfileSection gives the
 * values back. Where a test makes a new Profile on the same path, it shows that the data reached
 * the file and not just the memory of the first object.
 */
#include "platform/core/profile.h"
#include "tests/rig/folders.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class ProfileTest : public testing::Test {
protected:
    QString path() const { return m_folder.path("test.ini"); }

    // Commits a single text as a transaction of its own and hands the Status on, so that tests can
    // check failures too.
    static Status writeText(Profile& profile, const QString& section, const QString& key,
                            const QString& text) {
        ProfileChanges changes;
        GuiProfileWriteStrings(changes, section, key, text);
        return profile.commit(changes);
    }

    static QString textOf(const Profile& profile, const QString& section, const QString& key) {
        // Comes back unchanged if nothing usable is stored, so a result of "preset" stands for a
        // missing value in these tests.
        QString text = "preset";
        GuiProfileReadStrings(profile.section(section), key, text);
        return text;
    }

    rig::TempFolder m_folder;
};

TEST_F(ProfileTest, StoresExactBytesInAFileOfItsOwnerAlone) {
    ProfileChanges changes;
    GuiProfileWriteData(changes, "S", "short", qint16{-2});
    GuiProfileWriteData(changes, "S", "long", 0x00C0FFEE);
    GuiProfileWriteData(changes, "S", "flag", true);
    GuiProfileWriteData(changes, "S", "moment", 1.5);
    GuiProfileWriteData(changes, "S", "array", std::array<qint16, 2>{1, 258});
    GuiProfileWriteStrings(changes, "S", "text", QString("4÷2"));
    // The key would break an SQL statement into which it was pasted; it must be stored and found
    // like any other.
    GuiProfileWriteStrings(changes, "S", "'; DROP TABLE items; --", QStringList{"a", "", "c"});
    ASSERT_TRUE(Profile(path()).commit(changes));

    // The Profile is gone at the end of this line, so the section must be able to give its values
    // without it.
    const ProfileSection section = Profile(path()).section("S");
    QStringList stored;
    for (const QString& key : GuiProfileListKeys(section))
        stored += section.value(key)->toByteArray().toHex();
    // Numbers lie with their low byte first: -2 is FFFE and becomes feff, 258 is 0102 and becomes
    // 0201. A flag takes two bytes. Each text ends in a zero byte, so "a", "", "c" become 61 00,
    // 00, 63 00.
    EXPECT_THAT(stored, ElementsAre("feff", "eeffc000", "0100", "000000000000f83f", "01000201", "34f63200",
                                    "6100006300"));
    EXPECT_FALSE(QFileInfo(path()).permissions() & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_THAT(m_folder.names(), ElementsAre("test.ini"));
}

TEST_F(ProfileTest, ReadersKeepTheirPresetsWhereNothingFittingIsStored) {
    Profile profile(path());
    ProfileChanges changes;
    GuiProfileWriteData(changes, "S", "short", qint16{5});
    GuiProfileWriteStrings(changes, "S", "empty", QString());
    GuiProfileWriteStrings(changes, "S", "blank", QString(" "));
    GuiProfileWriteStrings(changes, "S", "list", QStringList{"one", "", "three"});
    ASSERT_TRUE(profile.commit(changes));

    const ProfileSection section = profile.section("S");
    // Two bytes are stored under "short" and four are asked for. The reader refuses the wrong size
    // and leaves the variable alone.
    qint32 number = 99;
    EXPECT_FALSE(GuiProfileReadData(section, "short", number));
    EXPECT_FALSE(GuiProfileReadData(section, "missing", number));
    EXPECT_EQ(number, 99);
    // An empty text counts as nothing stored, but a single space is a value.
    EXPECT_EQ(textOf(profile, "S", "empty"), "preset");
    EXPECT_EQ(textOf(profile, "S", "blank"), " ");
    QStringList list{"1", "2", "3"};
    EXPECT_TRUE(GuiProfileReadStrings(section, "list", list));
    // The empty second text ends the list for the reader, so "three" behind it is not reached and
    // both "2" and "3" stay.
    EXPECT_THAT(list, ElementsAre("one", "2", "3"));
}

TEST_F(ProfileTest, ListsInTheOrderOfFirstWriting) {
    Profile profile(path());
    // Each name is split at the slash into section and key, and the whole of it is the value. The
    // writes to Z are interrupted by A and M on purpose.
    for (const QString name : {"Z/z", "A/a", "Z/b", "M/gone", "Z/gone", "Z/z"})
        ASSERT_TRUE(writeText(profile, name.section('/', 0, 0), name.section('/', 1), name));
    // Writing a key again changes its value but not its place: z still comes before b.
    ASSERT_TRUE(writeText(profile, "Z", "z", "rewritten"));
    ProfileChanges changes;
    GuiProfileDeleteKey(changes, "Z", "gone");
    GuiProfileDeleteApp(changes, "M");
    ASSERT_TRUE(profile.commit(changes));

    const std::vector<ProfileSection> sections = profile.sections();
    // Asserted, not just expected, because the lines below index both sections.
    ASSERT_EQ(sections.size(), 2U);
    EXPECT_EQ(sections[0].name(), "Z");
    EXPECT_EQ(sections[1].name(), "A");
    EXPECT_THAT(GuiProfileListKeys(sections[0]), ElementsAre("z", "b"));
    // Z's rows are not together, and its later ones must still find their own values.
    QString z;
    QString b;
    EXPECT_TRUE(GuiProfileReadStrings(sections[0], "z", z) && GuiProfileReadStrings(sections[0], "b", b));
    EXPECT_EQ(z, "rewritten");
    EXPECT_EQ(b, "Z/b");
    EXPECT_EQ(sections[1].name(), "A");
    EXPECT_EQ(textOf(profile, "Z", "z"), "rewritten");
}

TEST_F(ProfileTest, AFailedTransactionLeavesNoTraceAndCanBeRepeated) {
    Profile profile(path());
    ASSERT_TRUE(writeText(profile, "S", "kept", "old"));
    ProfileChanges changes;
    GuiProfileWriteStrings(changes, "S", "kept", QString("new"));
    GuiProfileWriteStrings(changes, "S", "large", QString(200'000, 'x'));
    {
        // The large text alone is four times this limit, so the commit fails, and the small change
        // made along with it must not stay behind.
        const rig::FullDisk full(50'000);
        const Status status = profile.commit(changes);
        EXPECT_FALSE(status);
        EXPECT_TRUE(status.message().contains(path())) << status.message();
    }
    EXPECT_EQ(textOf(profile, "S", "kept"), "old");
    // The same changes are committed again, so a failed commit must leave them as they were.
    EXPECT_TRUE(profile.commit(changes));
    EXPECT_EQ(textOf(Profile(path()), "S", "kept"), "new");
}

TEST_F(ProfileTest, InAReadOnlyFolderItIsReadAndSavesOnceItCan) {
    auto first = std::make_unique<Profile>(path());
    ASSERT_TRUE(writeText(*first, "S", "key", "old"));
    // Closes the file before the folder becomes read-only, so that the next Profile has to open it
    // under that restriction.
    first.reset();

    auto readOnly = std::make_unique<rig::ReadOnlyFolder>(m_folder.path());
    Profile existing(path());
    Profile absent(m_folder.path("new.ini"));
    EXPECT_TRUE(existing.opening());
    EXPECT_EQ(textOf(existing, "S", "key"), "old");
    EXPECT_EQ(writeText(existing, "S", "key", "new").reason(), "Permission denied");
    // There is no file to read here and none can be made, so opening itself fails, unlike for the
    // existing file.
    EXPECT_EQ(absent.opening().reason(), "Permission denied");

    readOnly.reset();
    // Neither Profile is made anew: both must manage to save as soon as the folder permits it,
    // even the one whose opening failed.
    EXPECT_TRUE(writeText(existing, "S", "key", "new"));
    EXPECT_TRUE(writeText(absent, "S", "key", "new"));
}

TEST_F(ProfileTest, AFileThatIsNoDatabaseIsKeptAndNoEarlierOneIsOverwritten) {
    m_folder.write("test.ini.bad", "earlier");
    m_folder.write("test.ini", QByteArray(500, 'j'));

    Profile profile(path());
    // ".bad" is taken, so the file goes to ".2.bad", and opening() tells the user where it went.
    EXPECT_TRUE(profile.opening().message().contains("test.ini.2.bad")) << profile.opening().message();
    EXPECT_EQ(m_folder.read("test.ini.bad"), "earlier");
    EXPECT_EQ(m_folder.read("test.ini.2.bad"), QByteArray(500, 'j'));
    // A new, empty database has taken the place of the file that was set aside.
    EXPECT_TRUE(writeText(profile, "S", "key", "fresh"));
}

TEST_F(ProfileTest, WhatCanBeReadOfADamagedDatabaseIsCarriedOver) {
    ProfileChanges changes;
    for (int number = 0; number < 1000; ++number)
        GuiProfileWriteStrings(changes, QString::number(number), "key",
                               QString("value %1;").arg(number).repeated(9));
    ASSERT_TRUE(Profile(path()).commit(changes));
    const QByteArray whole = m_folder.read("test.ini");
    constexpr qsizetype page = 4096;
    // Rounds down to the start of a page: an offset of 10000 would give 10000 / 4096 * 4096 =
    // 8192. The damage then covers one whole page, or the cut falls between two pages.
    const qsizetype middle = whole.indexOf("value 500;") / page * page;

    for (const QByteArray& damaged :
         {QByteArray(whole).replace(middle, page, QByteArray(page, 'x')), whole.left(middle)}) {
        // Otherwise the second round would find the name taken and its file would be set aside
        // under another.
        QFile::remove(path() + ".bad");
        m_folder.write("test.ini", damaged);
        const Profile profile(path());
        EXPECT_FALSE(profile.opening());
        EXPECT_EQ(m_folder.read("test.ini.bad"), damaged);
        // Equal length marks the case of the overwritten page, which may cost fewer than 50 of the
        // 1000 sections. The file that was cut off must still yield more than 450.
        EXPECT_GT(profile.sections().size(), damaged.size() == whole.size() ? 950U : 450U);
    }
}

} // namespace
