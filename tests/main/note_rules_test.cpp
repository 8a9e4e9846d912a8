#include "main/core/note_store.h"
#include "main/core/notes_file.h"
#include "tests/rig/folders.h"

#include <gmock/gmock.h>

namespace tkramain {
namespace {

const Note milk{"Milk", "10.Helv", {1, -2, 200, 150}, 0xFFF6B0, 0x000080};
const Note greek{"γάλα\u00A0\t🥛\n", "12.Tms Rmn Bold", {300, 400, 90, 80}, 0xFFFFFF, 0};

TEST(NoteRulesTest, TitlesAndListEntriesComeFromTheFirstLine) {
    const struct {
        QString text, title, entry;
    } cases[] = {
        {"Milk\nEggs", "Milk", "Milk"},
        {"\tMilk\t!\r\nEggs", "Milk!", "    Milk    !"},
        {"\t" + QString(24, 'a') + "🥛🥛", QString(24, 'a') + "🥛",
         "    " + QString(24, 'a') + "🥛🥛"},
        {"\nEggs", "now", ""},
        {"", "now", "<empty note>"},
    };
    for (const auto& [text, title, entry] : cases) {
        EXPECT_EQ(Note_GetTitle(text, "now"), title);
        EXPECT_EQ(listEntry(text), entry);
    }
}

TEST(NoteRulesTest, ACascadeStartsOverBeforeTheFootOfTheScreen) {
    const QList<StoredRect> places = cascadeFrom({0, 330, 200, 150}, 20);
    const std::pair<int, QPoint> expected[] = {{0, {0, 330}},   {1, {20, 310}},  {9, {180, 150}},
                                               {10, {10, 320}}, {11, {30, 300}}, {19, {10, 320}}};
    for (const auto& [index, corner] : expected)
        EXPECT_EQ(places[index], (StoredRect{corner.x(), corner.y(), 200, 150})) << index;
}

TEST(NotesFileTest, TheLayoutIsExact) {
    const QByteArray bytes = "2.11a" +
                             QByteArray::fromHex("01000000 feffffff c8000000 96000000 b0f6ff00"
                                                 "80000000 0400 0700") +
                             "Caf\x82"
                             "10.Helv";
    Note note = milk;
    note.text = "Café";
    EXPECT_EQ(decodeNotes(bytes).notes, QList{note});
    note.font.clear();
    EXPECT_EQ(encodeNotes({Note(), note}), bytes);

    QByteArray withoutFont = bytes.chopped(7);
    withoutFont[31] = 0;
    note.font = "10.Helv";
    EXPECT_EQ(decodeNotes(withoutFont).notes, QList{note});
}

TEST(NotesFileTest, TheLongestTextFitsAndALongerOneIsNotCut) {
    Note note = milk;
    note.text = QString(maxNoteBytes, u'é');
    EXPECT_EQ(decodeNotes(encodeNotes({note}).value_or("")).notes, QList{note});
    note.text[0] = u'€';
    EXPECT_FALSE(encodeNotes({note}));
}

TEST(NotesFileTest, ANoteFromElsewhereIsCutToFitBetweenCharacters) {
    const struct {
        const char* what;
        QString text;
        qsizetype keptLength;
    } cases[] = {
        {"fits", QString(maxNoteBytes, u'é'), maxNoteBytes},
        {"one byte a character", QString(40'000, u'é'), maxNoteBytes},
        {"three bytes a character", QString(20'000, u'€'), maxNoteBytes / 3},
        {"pairs of four bytes", QString("🥛").repeated(10'000), 2 * (maxNoteBytes / 4)},
        {"mixed", QString(30'000, 'a') + QString(10'000, u'€'), 30'000 + 2767 / 3},
    };
    for (const auto& [what, text, keptLength] : cases) {
        const Note cut = cutToFit({.text = text, .font = QString(maxNoteBytes + 1, 'f')});
        EXPECT_EQ(cut.text, text.first(keptLength)) << what;
        EXPECT_TRUE(encodeNotes({cut})) << what;
        EXPECT_EQ(cut.font, "10.Helv");
    }
}

TEST(NotesFileTest, WhereverAFileIsCutItsWholeRecordsAreRead) {
    const QByteArray bytes = encodeNotes({milk, greek}).value_or("");
    const qsizetype firstEnd = encodeNotes({milk}).value_or("").size();
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        const DecodedNotes decoded = decodeNotes(bytes.first(size));
        EXPECT_EQ(decoded.notes, QList({milk, greek}).first((size >= firstEnd) + (size == bytes.size())));
        EXPECT_EQ(decoded.isWhole, size == 5 || size == firstEnd || size == bytes.size()) << size;
    }
    for (const int lengthsHighByte : {25, 27}) {
        QByteArray negative = bytes;
        negative[firstEnd + lengthsHighByte] = '\xFF';
        EXPECT_EQ(decodeNotes(negative).notes, QList{milk});
        EXPECT_FALSE(decodeNotes(negative).isWhole);
    }
}

class NoteStoreTest : public testing::Test {
protected:
    rig::TempFolder m_folder;
    Profile m_settings{m_folder.path("tkraall.ini")};
    NoteStore m_store{m_settings, m_folder.path()};
    QList<Note> m_notes;
};

TEST_F(NoteStoreTest, AFailedSaveLeavesTheOldFileAndTheLastNoteTakesTheFileWithIt) {
    ASSERT_TRUE(m_store.load(m_notes));
    ASSERT_TRUE(m_store.save({milk}));
    {
        const rig::FullDisk full(50);
        EXPECT_FALSE(m_store.save({milk, greek}));
    }
    EXPECT_EQ(m_folder.read("rivlet.dat"), encodeNotes({milk}));
    EXPECT_TRUE(m_store.save({Note()}));
    EXPECT_EQ(m_folder.names(), QStringList{"tkraall.ini"});
}

TEST_F(NoteStoreTest, ADamagedFileIsNotWrittenUntilItHasBeenSetAside) {
    const QByteArray damaged = encodeNotes({milk, greek}).value_or("").chopped(3);
    m_folder.write("rivlet.dat", damaged);
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        EXPECT_FALSE(m_store.load(m_notes));
        EXPECT_EQ(m_notes, QList{milk});
    }
    EXPECT_TRUE(m_store.save(m_notes));
    EXPECT_EQ(m_folder.read("rivlet.dat.bad"), damaged);
    EXPECT_EQ(m_folder.read("rivlet.dat"), encodeNotes({milk}));
}

} // namespace
} // namespace tkramain
