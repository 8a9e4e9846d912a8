/*
 * Checks what a start writes into an empty profile, and what later starts restore or leave alone.
 * The fixture's constructor commits startUpChanges() to a profile in a temporary folder, so each
 * test begins after a first start; another startUp() plays a later one on the same profile.
 */
#include "main/core/first_start.h"
#include "services/core/event_types.h"
#include "services/core/start_options.h"
#include "tests/rig/folders.h"

#include <gmock/gmock.h>

namespace tkramain {
namespace {

using tkraall::EventType;

class FirstStartTest : public testing::Test {
protected:
    FirstStartTest() { startUp(); }

    // Has a function of its own because ASSERT_TRUE returns on failure, which a constructor does
    // not allow.
    void startUp() { ASSERT_TRUE(m_settings.commit(startUpChanges(m_settings, m_folder.path()))); }

    // Stores a name, starts again and gives back the name which that start left in the profile.
    QString notesFileAfterStartWith(const QString& stored) {
        ProfileChanges changes;
        GuiProfileWriteStrings(changes, "Rivlet", "datFile", stored);
        EXPECT_TRUE(m_settings.commit(changes));
        startUp();
        QString name;
        GuiProfileReadStrings(m_settings.section("Rivlet"), "datFile", name);
        return name;
    }

    // Must stand before m_settings, whose path is built from it.
    rig::TempFolder m_folder;
    Profile m_settings{m_folder.path("tkraall.ini")};
};

TEST_F(FirstStartTest, WritesTheDefaults) {
    const auto options = readSettings(m_settings, tkraall::StartOptions::allOff());
    EXPECT_TRUE(options.sFloat && options.sConfirm && options.sBeep && options.sResume);
    EXPECT_FALSE(options.sHide || options.sTitleBar || options.sTaskList);
    EXPECT_THAT(tkraall::readEventTypes(m_settings),
                testing::ElementsAre(EventType{"Birthday", 1004}, EventType{"Launch", 1021},
                                     EventType{"Meeting", 1005}, EventType{"Note", 1026}));

    std::array<qint16, 20> tune{};
    GuiProfileReadData(m_settings.section("PMPIMSounds"), "Launch", tune);
    EXPECT_EQ(tune, (std::array<qint16, 20>{900, 700, 500, 0, 0, 0, 0, 0, 0, 0, 40, 40, 40}));
}

TEST_F(FirstStartTest, EventTypesComeBackOnlyWhenNoneIsLeft) {
    // The deletions add up: 3, 2 and 1 types are left after the first three. The fourth takes the
    // last one, so the start brings back all 4.
    for (const auto& [deleted, afterStart] :
         {std::pair{"Birthday", 3}, {"Launch", 2}, {"Note", 1}, {"Meeting", 4}}) {
        ProfileChanges changes;
        tkraall::deleteEventType(changes, deleted);
        ASSERT_TRUE(m_settings.commit(changes));
        startUp();
        EXPECT_EQ(tkraall::readEventTypes(m_settings).size(), afterStart);
    }
}

TEST_F(FirstStartTest, TheNotesFileIsOursUnlessTheStoredNameLeadsToOneThatIsFree) {
    const rig::TempFolder elsewhere;
    elsewhere.write("rivlet.dat", "2.11a");
    EXPECT_EQ(notesFileAfterStartWith("/gone/rivlet.dat"), m_folder.path("rivlet.dat"));
    EXPECT_EQ(notesFileAfterStartWith(elsewhere.path("rivlet.dat")), elsewhere.path("rivlet.dat"));
    // With a tkraall.ini beside it, the same notes file no longer counts as free, and the name
    // falls back to the test's own folder.
    elsewhere.write("tkraall.ini", "");
    EXPECT_EQ(notesFileAfterStartWith(elsewhere.path("rivlet.dat")), m_folder.path("rivlet.dat"));
}

} // namespace
} // namespace tkramain
