/*
 * Checks the store that keeps an address in two files: a fixed-size record in tkraadd.dat and its
 * texts in a section of tkraadd.ini, which the record names in pINI. The tests change the files
 * through the store or behind its back, then compare what the store holds with what onDisk()
 * finds. They cover the choice of slots and sections, shared sections, failed writes, files of
 * another kind and a process killed while saving.
 */
#include "addressbook/core/address_record.h"
#include "platform/core/file_descriptor.h"
#include "tests/addressbook/book_test.h"

#include <QFile>

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace tkrabook {
namespace {

using testing::ElementsAre;

class AddressStoreTest : public BookTest {
protected:
    Profile profile() const { return Profile(m_folder.path("tkraadd.ini")); }

    /// Puts records into the file behind the store's back.
    void prepare(const QList<_ADDRESSES>& records, const QByteArray& tail = {}) const {
        // Closed before the file is replaced, as the tests expect the next use of the store to see
        // the new bytes.
        library().store.CloseDataFile();
        QByteArray bytes;
        for (const _ADDRESSES& record : records)
            bytes += encodeRecord(record);
        m_folder.write("tkraadd.dat", bytes + tail);
    }
};

TEST_F(AddressStoreTest, ANewAddressTakesTheFirstFreeSlotAndSection) {
    EXPECT_TRUE(m_folder.has("tkraadd.ini"));
    // Names and addresses are private, so neither the group nor others may read the file.
    EXPECT_EQ(QFile::permissions(m_folder.path("tkraadd.dat")) & (QFile::ReadGroup | QFile::ReadOther), 0);
    for (const char* name : {"Ames", "Bell", "Cole"})
        add({.lastName = name}, {"1 High St\nLeeds", "Привет"});

    ASSERT_TRUE(store().remove(1));
    // A removal leaves the record's text in place and only turns its last byte, the valid flag, to
    // '0'. The section, however, is gone from the profile.
    EXPECT_EQ(m_folder.read("tkraadd.dat").mid(recordSize, 4), "Bell");
    EXPECT_EQ(m_folder.read("tkraadd.dat")[2 * recordSize - 1], '0');
    EXPECT_THAT(sectionNames(), ElementsAre("1", "3"));

    const _ADDRESSES inTheHole = add({.lastName = "Dunn"});
    const _ADDRESSES atTheEnd = add({.lastName = "Ελένη"});
    // The hole is record 1, counted from 0, and takes the freed section 2. With no hole left, the
    // next address goes to record 3 and section 4, so the file ends at four records.
    EXPECT_EQ(std::pair(inTheHole.recordNumber, inTheHole.pINI), std::pair(qint16{1}, QString("2")));
    EXPECT_EQ(std::pair(atTheEnd.recordNumber, atTheEnd.pINI), std::pair(qint16{3}, QString("4")));
    EXPECT_EQ(m_folder.read("tkraadd.dat").size(), 4 * recordSize);
    // An empty text is stored as a blank and a zero byte, not as nothing.
    EXPECT_EQ(profile().section("2").value("szAddress")->toByteArray(), QByteArray(" \0", 2));
    EXPECT_EQ(profile().section("2").value("sValid")->toByteArray(), QByteArray("\1\0", 2));
    EXPECT_EQ(onDisk()[2].texts, (AddressTexts{"1 High St\nLeeds", "Привет"}));
    EXPECT_EQ(onDisk()[3], Contact{atTheEnd});
    // A number past the last record gives an address without a record, not an error.
    EXPECT_EQ(store().Address_Get(4).recordNumber, noRecord);
}

TEST_F(AddressStoreTest, AShortLastRecordIsAFreeSlotAndALostSectionIsNotHandedOutAgain) {
    // The record names section 1, but the profile has no such section, and the ten bytes after it
    // are no whole record.
    prepare({{.lastName = "Ames", .pINI = "1"}}, "Half a rec");
    EXPECT_EQ(store().addresses().size(), 1);

    const _ADDRESSES added = add({.lastName = "Bell"}, {"Bell's house"});
    // The new record starts where the broken one did and overwrites it, so the file again ends on
    // a whole record.
    EXPECT_EQ(m_folder.read("tkraadd.dat").mid(recordSize), encodeRecord(added));
    // Had the new address been given section 1, Ames would now show the text of Bell's house.
    EXPECT_EQ(onDisk()[0].texts, AddressTexts());
}

TEST_F(AddressStoreTest, AddressesThatShareASectionDoNotHarmEachOther) {
    const _ADDRESSES first = add({.lastName = "Ames"}, {"Shared"});
    prepare({first, first, first});

    // The edit gives record 1 a section of its own, and removing record 2 must leave the shared
    // one, since record 0 still reads its texts there.
    Contact edited{store().Address_Get(1), {"Moved"}};
    ASSERT_TRUE(store().Address_Put(edited));
    ASSERT_TRUE(store().remove(2));
    EXPECT_EQ(onDisk()[0].texts.szAddress, "Shared");
    EXPECT_EQ(onDisk()[1].texts.szAddress, "Moved");
}

TEST_F(AddressStoreTest, SectionsGoOnPast999UntilTheRecordNumbersRunOut) {
    // Records are numbered from 0 to 32767, the greatest qint16, so this fills the book to the
    // last number.
    ASSERT_TRUE(store().add(std::vector<Contact>(32768, {{.lastName = "Many"}})));
    QSet<QString> sections;
    for (const Contact& contact : onDisk())
        sections += contact.address.pINI;
    EXPECT_EQ(sections.size(), 32768);
    // Record n has section n + 1 up to 999. Then a letter leads and the last places count through
    // digits and letters: record 1009 is ten after A00 and so A0A, record 1035 is 36 after it and
    // so A10.
    for (const auto& [record, section] : {std::pair{998, "999"}, {999, "A00"}, {1009, "A0A"}, {1035, "A10"}})
        EXPECT_EQ(store().Address_Get(record).pINI, section);

    Contact oneMore{{.lastName = "Late"}};
    EXPECT_TRUE(store().Address_Put(oneMore).message().contains("The address book is full"));
    // A refused address must not come back with a number, or the caller would take it for stored.
    EXPECT_EQ(oneMore.address.recordNumber, noRecord);
}

TEST_F(AddressStoreTest, WhicheverFileCannotBeWrittenBothStayAsTheyWere) {
    add({.lastName = "Ames"}, {"Old street"});
    const QList<Contact> before = onDisk();

    // With room for a few records, it is the profile that fails.
    for (const rlim_t room : {0, 1000}) {
        const rig::FullDisk full(room);
        Contact edited{before[0].address, {"New street"}};
        edited.address.lastName = "Changed";
        Contact added{{.lastName = "Bell"}};
        EXPECT_TRUE(store().Address_Put(edited).message().startsWith("Error writing address."));
        EXPECT_FALSE(store().Address_Put(added));
        // A removal is tried only with no room at all; for 1000 bytes, where two records of 377
        // still fit, the test makes no claim about it.
        if (room == 0) {
            EXPECT_FALSE(store().remove(0));
        }
    }
    // Looks at the files and at the store's own list, since a failed save must leave no trace in
    // either.
    EXPECT_EQ(onDisk(), before);
    EXPECT_THAT(store().addresses(), ElementsAre(before[0].address));
    EXPECT_THAT(sectionNames(), ElementsAre("1"));
}

TEST_F(AddressStoreTest, ADataFileThatCannotBeReadIsNeverWrittenAndIsTriedAgain) {
    const _ADDRESSES address = add({.lastName = "Ames"});
    store().CloseDataFile();
    const QString path = m_folder.path("tkraadd.dat");
    // The real file is set aside and a link to a device takes its name, so there is something to
    // open but no address file.
    ASSERT_TRUE(QFile::rename(path, path + "~") && QFile::link("/dev/null", path));

    Contact contact{{.lastName = "Bell"}};
    EXPECT_TRUE(
        library().store.Address_Put(contact).message().startsWith("Error opening address book data file."));
    // Removes the link, not the device. The same store must then find the records again without a
    // restart, so the failure may not be remembered.
    ASSERT_TRUE(QFile::remove(path) && QFile::rename(path + "~", path));
    EXPECT_THAT(store().addresses(), ElementsAre(address));
}

TEST_F(AddressStoreTest, ADamagedProfileIsKeptAndTheRecordsAreStillUsed) {
    add({.lastName = "Ames"});
    stop();
    // Written between stop() and start(), so that the program meets the damage when it opens the
    // profile.
    m_folder.write("tkraadd.ini", QByteArray(2000, '?'));
    start();
    // The message names the file under which the damaged profile is kept. The records do not
    // depend on it and are still there.
    EXPECT_TRUE(rig::answerMessage().contains("tkraadd.ini.bad"));
    EXPECT_EQ(store().addresses().size(), 1);
}

TEST_F(AddressStoreTest, AFileOfAnotherKindOrFarTooLargeIsKeptAsItIs) {
    QByteArray letter;
    for (int line = 1; line <= 100; ++line)
        letter += QString("Line %1 of a letter that happens to have the name\n").arg(line).toUtf8();
    const rig::TempFolder elsewhere;
    elsewhere.write("letter.txt", letter);
    // Others may read the letter, so that the end of the test can tell whether the private
    // permissions of the data file were put on it through the link.
    ASSERT_TRUE(QFile::setPermissions(elsewhere.path("letter.txt"), QFile::ReadOwner | QFile::WriteOwner |
                                                                        QFile::ReadGroup | QFile::ReadOther));
    const QString path = m_folder.path("tkraadd.dat");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a letter", [&] { m_folder.write("tkraadd.dat", letter); }},
        {"a link to a letter", [&] { ASSERT_TRUE(QFile::link(elsewhere.path("letter.txt"), path)); }},
        {"a gigabyte with no records in it",
         [&] {
             // Resizing gives the file its length without writing a gigabyte of data.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64{1} << 30));
         }},
    };
    for (const auto& [name, makeFile] : cases) {
        SCOPED_TRACE(name);
        stop();
        QFile::remove(path);
        QFile::remove(path + ".bad");
        makeFile();
        // Noted before start(), which moves the file away. For a link, size() is that of the
        // letter it leads to.
        const qint64 size = QFileInfo(path).size();
        const bool isLink = QFileInfo(path).isSymLink();
        start();
        EXPECT_TRUE(rig::answerMessage().contains("tkraadd.dat.bad"));
        EXPECT_TRUE(store().addresses().isEmpty());
        // A new address must go into a fresh file; in the second case it must not be written
        // through the link into the letter.
        add({.lastName = "Ames"});
        EXPECT_THAT(onDisk(), ElementsAre(Contact{store().Address_Get(0)}));

        const QFileInfo kept(path + ".bad");
        EXPECT_EQ(kept.size(), size);
        EXPECT_EQ(kept.isSymLink(), isLink);
        // Only the letter, about 5000 bytes, is compared as text; this bound of 37700 keeps the
        // gigabyte from being read into memory.
        if (size < recordSize * 100) {
            EXPECT_EQ(m_folder.read("tkraadd.dat.bad"), letter);
        }
    }
    EXPECT_EQ(elsewhere.read("letter.txt"), letter);
    EXPECT_EQ(QFileInfo(elsewhere.path("letter.txt")).permissions() & QFile::ReadOther, QFile::ReadOther);
}

TEST(AddressFile, RecordsTellAFileOfAnotherKind) {
    _ADDRESSES full{.valid = 1, .lastName = "Ames", .pINI = "A0Z"};
    // A negative day and a section with letters are unusual but valid, so they must not make a
    // file look foreign.
    full.home.date = {.day = -1, .month = 12, .year = 1995};
    const QByteArray record = encodeRecord(full);
    // An empty file, a cut last record and empty slots full of zero bytes pass. One byte beyond
    // the greatest size fails, as do a second record of plain letters, a wrong valid flag in byte
    // 376, and a line break in the section name or among the numbers. The last three show that a
    // piece shorter than a record is checked too.
    const std::pair<QByteArray, bool> cases[] = {
        {{}, true},
        {record + record + record.left(330), true},
        {QByteArray(slotCount * recordSize, '\0'), true},
        {QByteArray(slotCount * recordSize + 1, '\0'), false},
        {record + QByteArray(recordSize, 'x'), false},
        {record.left(376) + 'x', false},
        {record.left(316) + '\n', false},
        {record.left(340) + "1\n2\n", false},
    };
    for (const auto& [bytes, isAddressFileToo] : cases)
        EXPECT_EQ(isAddressFile(bytes), isAddressFileToo) << bytes.size();
}

TEST_F(AddressStoreTest, AnEditMovesTheTextsAndACopyFromBeforeItKeepsThem) {
    const _ADDRESSES before = add({.lastName = "Ames"}, {"Old street"});
    Contact edited{before, {"New street"}};
    ASSERT_TRUE(store().Address_Put(edited));
    // The new texts go to a new section and the old one is dropped, so the copy in before now
    // names a section that is gone.
    EXPECT_NE(edited.address.pINI, before.pINI);
    EXPECT_THAT(sectionNames(), ElementsAre(edited.address.pINI));

    // Such as the call statistics of a dialog that was opened before the edit.
    _ADDRESSES called = before;
    called.home.total = {0, 5, 0};
    // Saved without texts and with the old section name. The store must take over the new call
    // time, yet keep the record tied to the section that holds the new street.
    ASSERT_TRUE(store().Address_Put(called));
    ASSERT_EQ(onDisk().size(), 1);
    EXPECT_EQ(onDisk()[0].texts.szAddress, "New street");
    EXPECT_EQ(onDisk()[0].address.home.total, called.home.total);
}

/// Adds addresses whose notes repeat their name, and writes a byte to the pipe for each that was saved.
[[noreturn]] void saveUntilKilled(const QString& folder, int pipe) {
    AddressStore store(folder);
    for (int number = 0;; ++number) {
        // The process number and the counter make a name unique across rounds. The notes repeat
        // it, so a record paired with another's section can be told.
        Contact contact{{.lastName = QString("%1-%2").arg(getpid()).arg(number)}};
        contact.texts.szNotes = contact.address.lastName;
        // The byte goes out only after the save has returned, so the reader never counts more
        // addresses than were saved. _exit leaves the child without running the exit handlers it
        // shares with the test program.
        if (!store.Address_Put(contact) || ::write(pipe, "+", 1) != 1)
            _exit(1);
    }
}

TEST_F(AddressStoreTest, AKillAtAnyMomentLosesNothingThatWasSaved) {
    qsizetype saved = 0;
    // The folder is not emptied between rounds, so each child goes on with the files the last one
    // left behind, and saved counts across rounds.
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const FileDescriptor reports(ends[0]);
        // The child has its own copy of both pipe ends. The parent must close its writing end, or
        // its reads would wait for ever after the child's death.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveUntilKilled(m_folder.path(), ends[1]);
        ::close(ends[1]);

        char byte = 0;
        // Waits for the first save, so that the kill falls among the saves and not before them.
        ASSERT_EQ(::read(reports.get(), &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370)); // only to vary the moment
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The first step counts the byte already read above; the loop then drains the pipe until
        // its end, which comes once the child is dead.
        for (++saved; ::read(reports.get(), &byte, 1) == 1;)
            ++saved;

        const QList<Contact> contacts = onDisk();
        // There may be more addresses than bytes, since the kill can fall between a finished save
        // and its report.
        ASSERT_GE(contacts.size(), saved);
        // A record and its texts lie in different files, and a kill between the two writes must
        // not leave them mismatched.
        for (const Contact& contact : contacts)
            ASSERT_EQ(contact.texts.szNotes, contact.address.lastName);
    }
}

} // namespace
} // namespace tkrabook
