/*
 * Works the Events and Sounds pages, which share one list of event types. Each case starts with
 * two stored types, a tune for each, and checks both the lists on the pages and the stored
 * sections. Set and Delete store at once, while edits of a tune that are not set are lost.
 */
#include "services/core/event_types.h"
#include "tests/rig/sound_server.h"
#include "tests/services/settings/notebook_test.h"

#include <QComboBox>
#include <QListWidget>

namespace tkraall {
namespace {

class EventPagesTest : public NotebookTest {
protected:
    EventPagesTest() {
        // Meeting is written before Birthday, though the pages list them by name. Birthday is thus
        // the entry shown first, and the cases count on that.
        ProfileChanges changes;
        writeEventType(changes, {"Meeting", ICON_MEETING});
        writeTune(changes, "Meeting", {{1000, 150}});
        writeEventType(changes, {"Birthday", ICON_BIRTHDAY});
        writeTune(changes, "Birthday", {{900, 100}});
        EXPECT_TRUE(settings().commit(changes));
    }

    void pickIcon(int id) const {
        auto* icons = control<QListWidget>("icons");
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {},
                          icons->visualItemRect(icons->item(id - ICON_FIRST)).center());
    }

    QStringList listed() const {
        const auto* list = control<QComboBox>("event");
        // Gathers the entries of the list, not the text being edited.
        QStringList names;
        for (int index = 0; index < list->count(); ++index)
            names += list->itemText(index);
        return names;
    }
};

TEST_F(EventPagesTest, SetAddsANewNameAndChangesTheIconOfAListedOne) {
    turnTo("Events");
    pickIcon(ICON_LAST);
    // No name was typed, so this changes Birthday, the entry shown first.
    click("set");
    // The beginning of "Meeting", which must not be completed to it. Delete stays off because no
    // such type is stored.
    type("event", "Meet");
    EXPECT_FALSE(control("delete")->isEnabled());
    pickIcon(ICON_FIRST);
    click("set");

    EXPECT_EQ(readEventTypes(settings()),
              QList<EventType>({{"Birthday", ICON_LAST}, {"Meet", ICON_FIRST}, {"Meeting", ICON_MEETING}}));
    EXPECT_EQ(listed(), QStringList({"Birthday", "Meet", "Meeting"}));
    turnTo("Sounds");
    EXPECT_EQ(listed(), QStringList({"Birthday", "Meet", "Meeting"}));
}

TEST_F(EventPagesTest, WhatCannotBeStoredIsNotListed) {
    turnTo("Events");
    type("event", "Walk");
    click("set");
    EXPECT_EQ(rig::answerMessage(), "An icon has not been selected. Event cannot be saved.");

    pickIcon(ICON_FIRST);
    {
        // Lasts to the end of the block, so the next attempt fails for its name and not for the
        // disk.
        const rig::FullDisk full;
        click("set");
        EXPECT_TRUE(rig::answerMessage().contains("tkraall.ini"));
    }
    // Set directly, because a typed tab would move the focus instead of entering the text.
    control<QComboBox>("event")->setEditText("Long\twalk");
    click("set");
    EXPECT_TRUE(rig::answerMessage().contains("tab"));
    EXPECT_EQ(listed(), QStringList({"Birthday", "Meeting"}));
    EXPECT_EQ(readEventTypes(settings()).size(), 2);
}

TEST_F(EventPagesTest, DeleteTakesOneTypeAndItsTune) {
    turnTo("Events");
    click("delete");
    // The second click must not go on to Meeting, which was not chosen.
    click("delete");
    EXPECT_EQ(GuiProfileListKeys(settings().section("PMPIMEvents")), QStringList("Meeting"));
    EXPECT_EQ(GuiProfileListKeys(settings().section("PMPIMSounds")), QStringList("Meeting"));
    turnTo("Sounds");
    EXPECT_EQ(number("frequency1"), 1000);

    turnTo("Events");
    type("event", "Meeting");
    click("delete");
    turnTo("Sounds");
    // With the last type gone there is nothing to set a tune for.
    EXPECT_FALSE(control("set")->isEnabled());
}

TEST_F(EventPagesTest, ATuneIsStoredBySetAlone) {
    turnTo("Sounds");
    type("frequency1", "440");
    click("undo");
    EXPECT_EQ(number("frequency1"), 900);
    type("frequency1", "440");
    // Moves on to Meeting and drops the 440 typed for Birthday.
    QTest::keyClick(control("event"), Qt::Key_Down);
    type("frequency10", "523");
    type("duration10", "75");
    click("set");
    type("duration10", "1");
    close();

    using Tune = std::array<qint16, 20>;
    // Ten frequencies come first and ten durations after them: frequency10 is at index 9,
    // duration1 at 10 and duration10 at 19. The 1 typed after Set is not there.
    EXPECT_EQ(stored<Tune>("PMPIMSounds", "Meeting"),
              Tune({1000, 0, 0, 0, 0, 0, 0, 0, 0, 523, 150, 0, 0, 0, 0, 0, 0, 0, 0, 75}));
    EXPECT_EQ(readTune(settings(), "Birthday").first().hertz, 900);
}

TEST_F(EventPagesTest, TestPlaysTheGridAndAnEndlessTuneHoldsNothingUp) {
    rig::SoundServer server;
    turnTo("Sounds");
    type("frequency1", "440");
    // 32767 is the largest number a qint16 holds, the type in which tunes are stored.
    for (int note = 2; note <= tonesPerTune; ++note)
        type(QString("duration%1").arg(note), "32767");
    click("test");
    // Set was never clicked, so the 440 can only come from the grid.
    EXPECT_NEAR(server.waitForTones(1).first().hertz, 440, 10);

    QElapsedTimer closing;
    closing.start();
    closeSettings();
    EXPECT_LT(closing.elapsed(), 20'000);
}

} // namespace
} // namespace tkraall
