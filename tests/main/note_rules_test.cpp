/*
 * Checks the rules for notes that need no window: how a title and a list entry come from the text,
 * where a cascade puts notes, how open notes are numbered, how records are laid out and cut to
 * fit, and which file a NoteStore may write. The codec tests compare byte arrays in memory. The
 * store tests work in real temporary folders and load before they save, because what load finds
 * decides where and how save writes.
 */
#include "main/core/note_store.h"
#include "main/core/notes_file.h"
#include "main/core/open_notes.h"
#include "tests/rig/folders.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace tkramain {
namespace {

// The negative y makes the sign part of what has to survive encoding.
const Note milk{"Milk", "10.Helv", {1, -2, 200, 150}, 0xFFF6B0, 0x000080};
// Greek letters and a surrogate pair do not fit the one-byte code, so this note takes the wider
// one. The no-break space, the tab and the final line end must come back unchanged.
const Note greek{"γάλα\u00A0\t🥛\n", "12.Tms Rmn Bold", {300, 400, 90, 80}, 0xFFFFFF, 0};

// The title drops tabs and falls back on the second argument if the first line is empty. The entry
// widens a tab to four spaces and says "<empty note>" only if the whole text is empty, so "\nEggs"
// gives the title "now" but a blank entry. A long title is cut between characters: after 24
// letters one emoji stays whole and the second goes.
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

// Stored y counts up from the bottom of the screen, so a step of 20 adds to x and takes from y.
// Place 9 is at {180, 150}; the next would have y 130, so place 10 starts over at {10, 320}, half
// a step along. Place 19 would have y 140 and goes back to that same corner.
TEST(NoteRulesTest, ACascadeStartsOverBeforeTheFootOfTheScreen) {
    const QList<StoredRect> places = cascadeFrom({0, 330, 200, 150}, 20);
    const std::pair<int, QPoint> expected[] = {{0, {0, 330}},   {1, {20, 310}},  {9, {180, 150}},
                                               {10, {10, 320}}, {11, {30, 300}}, {19, {10, 320}}};
    for (const auto& [index, corner] : expected)
        EXPECT_EQ(places[index], (StoredRect{corner.x(), corner.y(), 200, 150})) << index;
}

// A number handed out by add is not used again, neither after remove nor after clear. A caller
// that still holds the number of a closed note therefore gets nullptr from find, and not some
// other note.
TEST(NoteRulesTest, AnOpenNoteThatHasGoneIsNotTakenForALaterOne) {
    OpenNotes open;
    const int first = open.add(milk);
    const int gone = open.add({});
    ASSERT_TRUE(open.remove(gone));
    const int later = open.add(greek);
    EXPECT_EQ(open.find(gone), nullptr);
    EXPECT_NE(later, gone);
    EXPECT_EQ(open.notes(), (QList{milk, greek}));

    open.clear();
    EXPECT_EQ(open.find(first), nullptr);
    EXPECT_GT(open.add({}), later) << "numbers go on across a reload";
    EXPECT_EQ(open.countWithText(), 0);
}

// After the five-byte header, a record has six 32-bit fields, low byte first: x, y, width, height,
// background and text colour. Two 16-bit lengths follow, then the text and the font without
// terminators. The é is the single byte 0x82.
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
    // The textless note leaves no record behind, and the cleared font is written as "10.Helv";
    // only so can the bytes be the same.
    EXPECT_EQ(encodeNotes({Note(), note}), bytes);

    QByteArray withoutFont = bytes.chopped(7);
    // Offset 31 is the low byte of the font length: 5 bytes of header, 24 of fields and 2 of text
    // length come before it. A length of zero is read as the default font.
    withoutFont[31] = 0;
    note.font = "10.Helv";
    EXPECT_EQ(decodeNotes(withoutFont).notes, QList{note});
}

// The limit counts encoded bytes, not characters. With é alone, each character takes one byte and
// the text just fits. A single € moves the whole text to the wider code, where the other é take
// two bytes each, so encodeNotes refuses it.
TEST(NotesFileTest, TheLongestTextFitsAndALongerOneIsNotCut) {
    Note note = milk;
    note.text = QString(maxNoteBytes, u'é');
    EXPECT_EQ(decodeNotes(encodeNotes({note}).value_or("")).notes, QList{note});
    note.text[0] = u'€';
    EXPECT_FALSE(encodeNotes({note}));
}

// The limit is 32767 bytes. In the mixed case 30000 letters leave 2767 bytes, enough for 922 euro
// signs of three bytes. An emoji takes four bytes but two QChars, hence the factor 2. A font name
// that is too long is replaced by the default, not cut.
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

// lengthThatFits gives the number of QChars of the inserted text that may stay, with the text on
// both sides counted. After 32757 é, "ab" fits, but the € would double the size of each é. With 9
// bytes left, two emoji fit, which makes 4 QChars, and the third finds one byte.
TEST(NotesFileTest, WhatIsInsertedIsCutToFitBetweenCharacters) {
    const QString cp850(maxNoteBytes - 10, u'é');
    const struct {
        const char* what;
        QString before;
        QString inserted;
        QString after;
        qsizetype keptLength;
    } cases[] = {
        {"all of it", "Milk", " and eggs", "", 9},
        {"up to the limit", QString(maxNoteBytes - 2, 'a'), "xyz", "", 2},
        {"counting what follows", "", QString(100, 'x'), QString(maxNoteBytes - 40, 'a'), 40},
        {"not what would need another code", cp850, "ab€cd", "", 2},
        {"not half a pair", QString(maxNoteBytes - 9, 'a'), "🥛🥛🥛", "", 4},
        {"nothing", QString(maxNoteBytes, 'a'), "x", "", 0},
        {"from a huge text", "", QString(102'400, 'x'), "", maxNoteBytes},
    };
    for (const auto& [what, before, inserted, after, keptLength] : cases) {
        EXPECT_EQ(lengthThatFits(before, inserted, after), keptLength) << what;
        EXPECT_TRUE(fitsInNote(before + inserted.first(keptLength) + after)) << what;
    }
}

TEST(NotesFileTest, WhereverAFileIsCutItsWholeRecordsAreRead) {
    const QByteArray bytes = encodeNotes({milk, greek}).value_or("");
    // This is 44 for milk: 5 bytes of header, 28 of fixed fields, 4 of text and 7 of font.
    const qsizetype firstEnd = encodeNotes({milk}).value_or("").size();
    for (qsizetype size = 0; size <= bytes.size(); ++size) {
        const DecodedNotes decoded = decodeNotes(bytes.first(size));
        // The two comparisons add up to 0, 1 or 2 complete records. A bare header of 5 bytes is a
        // whole file without notes, whereas an empty file is not whole.
        EXPECT_EQ(decoded.notes, QList({milk, greek}).first((size >= firstEnd) + (size == bytes.size())));
        EXPECT_EQ(decoded.isWhole, size == 5 || size == firstEnd || size == bytes.size()) << size;
    }
    // Within the second record, bytes 24 and 25 hold the text length and 26 and 27 the font
    // length. 0xFF in a high byte makes a signed length negative; reading has to stop there and
    // keep milk.
    for (const int lengthsHighByte : {25, 27}) {
        QByteArray negative = bytes;
        negative[firstEnd + lengthsHighByte] = '\xFF';
        EXPECT_EQ(decodeNotes(negative).notes, QList{milk});
        EXPECT_FALSE(decodeNotes(negative).isWhole);
    }
}

// The members are built in this order because the settings need the folder, and the store needs
// both.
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
        // The file with milk alone has 44 bytes, and the one with both notes has more than 50.
        const rig::FullDisk full(50);
        EXPECT_FALSE(m_store.save({milk, greek}));
    }
    EXPECT_EQ(m_folder.read("rivlet.dat"), encodeNotes({milk}));
    EXPECT_TRUE(m_store.save({Note()}));
    // Saving only a textless note removes the notes file. The listing also shows that no temporary
    // file stays behind.
    EXPECT_EQ(m_folder.names(), QStringList{"tkraall.ini"});
}

TEST_F(NoteStoreTest, ADamagedFileIsNotWrittenUntilItHasBeenSetAside) {
    const QByteArray damaged = encodeNotes({milk, greek}).value_or("").chopped(3);
    m_folder.write("rivlet.dat", damaged);
    {
        // In a read-only folder the damaged file cannot be renamed, so load fails but still hands
        // over the one readable note. The next save has to set the file aside before it writes, or
        // the damaged bytes would be lost.
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        EXPECT_FALSE(m_store.load(m_notes));
        EXPECT_EQ(m_notes, QList{milk});
    }
    EXPECT_TRUE(m_store.save(m_notes));
    EXPECT_EQ(m_folder.read("rivlet.dat.bad"), damaged);
    EXPECT_EQ(m_folder.read("rivlet.dat"), encodeNotes({milk}));
}

// The setting datFile may name any path. If that is not a notes file, the store leaves it alone,
// falls back on rivlet.dat in the data folder, says so in the message and changes the setting to
// match. An older header or a damaged tail still counts as a notes file, which is then read and
// written in place.
TEST(NoteStoreNameTest, ANamedFileIsWrittenOnlyIfItBeginsLikeANotesFile) {
    const auto fileOf = [](const QList<Note>& notes) { return encodeNotes(notes).value_or(""); };
    const QByteArray older = "2.10a" + fileOf({greek}).sliced(5);
    const struct {
        const char* what;
        std::function<void(const rig::TempFolder& folder)> make;
        bool isNotes;
    } cases[] = {
        {"a text file", [](const auto& folder) { folder.write("named", "root:x:0:0:root:/root:/bin/sh\n"); },
         false},
        {"an empty file", [](const auto& folder) { folder.write("named", ""); }, false},
        {"a folder", [](const auto& folder) { ASSERT_TRUE(QDir(folder.path()).mkdir("named")); }, false},
        {"a pipe", [](const auto& folder) { ASSERT_EQ(::mkfifo(qPrintable(folder.path("named")), 0600), 0); },
         false},
        {"an older notes file", [&](const auto& folder) { folder.write("named", older); }, true},
        {"a damaged notes file", [&](const auto& folder) { folder.write("named", older + '\1'); }, true},
    };
    for (const auto& [what, make, isNotes] : cases) {
        SCOPED_TRACE(what);
        const rig::TempFolder data;
        const rig::TempFolder elsewhere;
        const QString named = elsewhere.path("named");
        make(elsewhere);
        const QFileInfo before(named);
        Profile settings(data.path("tkraall.ini"));
        ProfileChanges changes;
        GuiProfileWriteStrings(changes, "Rivlet", "datFile", named);
        ASSERT_TRUE(settings.commit(changes));

        NoteStore store(settings, data.path());
        QList<Note> notes;
        const Status loaded = store.load(notes);
        EXPECT_EQ(notes, isNotes ? QList{greek} : QList<Note>());
        const Status saved = store.save({milk});
        EXPECT_TRUE(saved);
        EXPECT_EQ(saved.path(), isNotes ? named : data.path("rivlet.dat"));
        if (isNotes) {
            EXPECT_EQ(elsewhere.read("named"), fileOf({milk}));
            continue;
        }
        EXPECT_THAT(loaded.message().toStdString(),
                    testing::AllOf(testing::HasSubstr(qPrintable(named)),
                                   testing::HasSubstr("not a notes file"),
                                   testing::HasSubstr(qPrintable(data.path("rivlet.dat")))));
        const QFileInfo after(named);
        EXPECT_TRUE(after.exists() && after.isFile() == before.isFile() && after.size() == before.size());
        EXPECT_FALSE(elsewhere.has("named.bad"));
        EXPECT_EQ(data.read("rivlet.dat"), fileOf({milk}));
        QString datFile;
        GuiProfileReadStrings(settings.section("Rivlet"), "datFile", datFile);
        EXPECT_EQ(datFile, data.path("rivlet.dat"));
    }
}

} // namespace
} // namespace tkramain
