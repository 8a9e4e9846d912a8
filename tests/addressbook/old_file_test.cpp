/*
 * Checks how the addresses of an old tkrabook.dat move into the store when the book starts. The
 * tests put such a file together byte by byte, call Dialer_Start, wait for the status line to
 * leave its converting text, and then look at the store, the list and the files that remain. The
 * file may vanish only if all of it was taken over; otherwise it stays or is kept under another
 * name. The last test calls the reader alone, without a window.
 */
#include "addressbook/core/old_address_file.h"
#include "tests/addressbook/book_window_fixture.h"
#include "tests/addressbook/old_file_bytes.h"

#include <QDir>

namespace tkrabook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OldFileTest : public BookWindowFixture {
protected:
    // Call it after Dialer_Start. A failed ASSERT leaves only this helper, so the test itself goes
    // on to its own checks.
    static void waitForTheEnd() {
        ASSERT_TRUE(rig::waitUntil([] { return !status().startsWith("Converting old address book"); }));
    }

    // Finds the file and its backups alike, so an empty list means that no trace of it is left.
    QStringList oldFiles() const { return m_folder.names().filter("tkrabook"); }
};

TEST_F(OldFileTest, ItsAddressesJoinThoseOfTheStoreAndTheFileGoes) {
    add({.lastName = "Nash"});
    // A file is a count followed by its records. Byte 81 is ü in code page 850, and the CR LF in
    // the address becomes a single line feed.
    m_folder.write("tkrabook.dat", oldNumber(2) +
                                       oldRecord({"M\x81ller", "Al", "Dr", "Acme", "home", "work", "ext",
                                                  "fax", "mail", "1 High St\r\nLeeds", "note"}) +
                                       oldRecord({"Ames"}));
    Dialer_Start();
    waitForTheEnd();

    // Nash has record 0, so the first converted address gets 1. The old file has work and
    // extension before the fax, the store has them after it. The numbers 1 to 12 become date,
    // time, duration and total of the home line.
    const Contact expected{{1,
                            1,
                            "Müller",
                            "Al",
                            "Dr",
                            "Acme",
                            "home",
                            "fax",
                            "work",
                            "ext",
                            "mail",
                            "2",
                            {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
                           {"1 High St\nLeeds", "note"}};
    EXPECT_EQ(onDisk().value(1), expected);
    EXPECT_THAT(column(), ElementsAre("Ames", "Müller", "Nash"));
    EXPECT_EQ(status(), "3 of 3 addresses displayed.");
    EXPECT_THAT(oldFiles(), IsEmpty());
    EXPECT_THAT(rig::messages(), IsEmpty());
}

TEST_F(OldFileTest, TheFileIsKeptUnlessAllOfItWasTakenOver) {
    const QByteArray ames = oldRecord({"Ames"});
    const struct {
        const char* what;
        QByteArray bytes;
        int addresses;
        // Empty if the file may go without a backup. The cases share one folder and so depend on
        // their order: tkrabook.bak is taken by the third case, which gives the fourth
        // tkrabook.2.bak, and the bad files are numbered likewise.
        QString keptAs;
    } cases[] = {
        {"no records", oldNumber(0), 0, ""},
        {"a text that ends in a NUL", oldNumber(1) + oldRecord({QByteArray("Ames\0", 5)}), 1, ""},
        {"a text behind a NUL", oldNumber(1) + oldRecord({QByteArray("Am\0es", 5)}), 1, "tkrabook.bak"},
        {"a long title", oldNumber(1) + oldRecord({"Ames", "", "Professor Doctor"}), 1, "tkrabook.2.bak"},
        {"cut off", oldNumber(3) + ames + ames.chopped(1), 1, "tkrabook.dat.bad"},
        {"more than its count", oldNumber(1) + ames + ames, 1, "tkrabook.dat.2.bad"},
        {"a negative count", oldNumber(-1) + ames, 0, "tkrabook.dat.3.bad"},
        {"no count", "x", 0, "tkrabook.dat.4.bad"},
    };
    for (const auto& [what, bytes, addresses, keptAs] : cases) {
        SCOPED_TRACE(what);
        // The addresses of earlier cases stay in the store, so only the growth is checked.
        const qsizetype before = onDisk().size();
        m_folder.write("tkrabook.dat", bytes);
        Dialer_Start();
        waitForTheEnd();
        EXPECT_EQ(column().size(), before + addresses);
        EXPECT_FALSE(m_folder.has("tkrabook.dat"));
        if (!keptAs.isEmpty()) {
            EXPECT_TRUE(rig::answerMessage().contains(keptAs));
            EXPECT_EQ(m_folder.read(keptAs), bytes);
        }
        EXPECT_THAT(rig::messages(), IsEmpty());
        // The next case needs a new start, since that is when the book looks for the file.
        tkrabook_shutdown();
    }
}

TEST_F(OldFileTest, AFileThatCannotBeReadStays) {
    // A folder of that name exists but cannot be read as a file, whatever the user's rights.
    QDir(m_folder.path()).mkdir("tkrabook.dat");
    Dialer_Start();
    EXPECT_TRUE(rig::answerMessage().startsWith("Unable to read"));
    EXPECT_EQ(status(), "0 of 0 addresses displayed.");
    EXPECT_TRUE(m_folder.has("tkrabook.dat"));
}

TEST_F(OldFileTest, ASecondAttemptStoresNothingTwiceEvenAfterAnEdit) {
    m_folder.write("tkrabook.dat", oldNumber(600) + oldRecord({"Twin"}).repeated(600));
    {
        // Leaves room for 599 of the 600 records, so the last one fails. The limit ends with the
        // block, because the edit below has to be written.
        const rig::FullDisk full(599 * 377);
        Dialer_Start();
        EXPECT_TRUE(rig::answerMessage("No").startsWith("Error migrating old address. Continue?"));
    }
    EXPECT_EQ(status(), "599 of 599 addresses displayed.");
    EXPECT_THAT(oldFiles(), ElementsAre("tkrabook.dat"));
    Contact edited = onDisk().first();
    // The edited address no longer equals its record in the old file. A second attempt that looked
    // for equal addresses would store it again and end with 601.
    edited.address.lastName = "Married";
    ASSERT_TRUE(store().Address_Put(edited));

    // This start is cut short at once, so the last one also has to cope with an attempt that was
    // interrupted.
    tkrabook_shutdown();
    Dialer_Start();
    tkrabook_shutdown();
    Dialer_Start();
    waitForTheEnd();
    EXPECT_EQ(status(), "600 of 600 addresses displayed.");
    EXPECT_THAT(oldFiles(), IsEmpty());
}

TEST_F(OldFileTest, AnAddressThatWasSkippedKeepsTheFileAsABackup) {
    m_folder.write("tkrabook.dat", oldNumber(1) + oldRecord({"Ames"}));
    const rig::FullDisk full;
    Dialer_Start();
    // Yes skips the address and ends the conversion normally, but the text was not taken over, so
    // the file is renamed and not removed.
    rig::answerMessage("Yes");
    EXPECT_THAT(oldFiles(), ElementsAre("tkrabook.bak"));
}

TEST_F(OldFileTest, InAReadOnlyFolderTheFileStaysUntilItCanBeConverted) {
    const QByteArray bytes = oldNumber(2) + oldRecord({"Ames"}) + oldRecord({"Bell"});
    m_folder.write("tkrabook.dat", bytes);
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        Dialer_Start();
        // After No there must be no second question for Bell, and the old file must keep its name
        // and its bytes for the next start.
        const QString message = rig::answerMessage("No");
        EXPECT_TRUE(message.startsWith("Error migrating old address. Continue?")) << message;
        EXPECT_TRUE(message.contains("tkraadd.dat")) << message;
        waitForTheEnd();
        EXPECT_THAT(rig::messages(), IsEmpty());
    }
    EXPECT_EQ(status(), "0 of 0 addresses displayed.");
    EXPECT_EQ(m_folder.read("tkrabook.dat"), bytes);
    EXPECT_THAT(oldFiles(), ElementsAre("tkrabook.dat"));

    tkrabook_shutdown();
    Dialer_Start();
    waitForTheEnd();
    EXPECT_EQ(status(), "2 of 2 addresses displayed.");
    EXPECT_THAT(oldFiles(), IsEmpty());
}

TEST(OldAddressFile, NoBeginningOfAFileIsSoundOrMakesUpAnAddress) {
    const QByteArray record = oldRecord({"Ames", "Al"});
    const QByteArray bytes = oldNumber(2) + record + record;
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const OldAddressFile file = readOldAddressFile(bytes.first(size));
        EXPECT_FALSE(file.isSound) << size;
        // Counts the whole records behind the two bytes of the count. A record here has 52 bytes,
        // so 53 bytes hold none, 54 hold one and 105 still only one. For sizes 0 and 1 the signed
        // division rounds up to 0.
        EXPECT_EQ(file.contacts.size(), (size - 2) / record.size()) << size;
    }
}

} // namespace
} // namespace tkrabook
