/*
 * Prints envelopes, the address book and the phone log through their dialogs and examines the jobs
 * that arrive at a print server of the rig. A test chooses the command, presses Print, waits for
 * the dialog to close and then reads the job's lines, fonts, pages and word positions. Positions
 * count in millimetres. The envelope tests also check which choices outlast the dialog, and the
 * last test closes the book while a report is still being made.
 */
#include "addressbook/core/print/envelope.h"
#include "tests/addressbook/book_command_test.h"
#include "tests/rig/print_server.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tkrabook {
namespace {

constexpr auto envelopeTitle = "Print Envelope";

class BookPrintingTest : public BookCommandTest {
protected:
    // The dialog stays open while the job is made, so its end marks the end of the job. It also
    // closes if there was nothing to print, so callers must not take it as proof of a job.
    static void printAndWait(const QString& title) {
        rig::click(rig::waitForWindow(title), "print");
        rig::waitOrThrow([&title] { return !rig::findWindow(title); }, "the end of the job");
        rig::settle();
    }

    // Looks the dialog up on each call, since every envelope gets a new one and a kept pointer
    // would go stale.
    static QPlainTextEdit* field(const QString& name) {
        return rig::child<QPlainTextEdit>(rig::waitForWindow(envelopeTitle), name);
    }

    rig::PrintedJob printBook() const {
        chooseOn(emptySpace, {"Print", "Address book..."});
        printAndWait("Print Address Book");
        return m_server.waitForJob();
    }

    rig::PrintServer m_server;
};

TEST_F(BookPrintingTest, AnEnvelopesBlocksLieWhereItsSizePutsThem) {
    add({.lastName = "Ames", .firstName = "Ann", .title = "Dr", .organization = "Acme"}, {"High St\nLeeds"});
    // The places where the recipient's and the attention block start, measured from the corner of
    // the printable area.
    const struct {
        const char* size;
        QPointF address;
        QPointF attention;
    } cases[] = {
        {"manilla", {130, 100}, {30, 180}}, {"letter", {60, 50}, {20, 75}}, {"", {95, 45}, {20, 85}}};
    int jobs = 0;
    for (const auto& [size, address, attention] : cases) {
        chooseOn(0, {"Print", "Envelope..."});
        QWidget* dialog = rig::waitForWindow(envelopeTitle);
        // The return address and the tick are entered for the first envelope only, yet all three
        // jobs must print them, so they carry over. The attention line is typed each time.
        if (jobs == 0) {
            QTest::keyClicks(field("return"), "Me");
            rig::click(dialog, "prepend");
        }
        // The last case clicks no size. Its blocks lie elsewhere than those of the letter before
        // it, so the size does not carry over.
        if (*size)
            rig::click(dialog, size);
        QTest::keyClicks(rig::child(dialog, "attention"), "Sales");
        printAndWait(envelopeTitle);

        const rig::PrintedJob job = m_server.waitForJob(++jobs);
        EXPECT_EQ(job.lines(), QStringList({"Me", "Dr Ann Ames", "Acme", "High St", "Leeds", "Attn: Sales"}));
        // A word's box reaches about a millimetre below its baseline; a job's first line is set a line lower.
        for (const auto& [word, start] :
             {std::pair{"Me", QPointF(0, 10)}, {"Dr", address}, {"Attn:", attention}}) {
            // The job measures from the edge of the paper, the table from the printable area. For
            // manilla the lower left corner of Dr is thus expected at 130, 101.
            const QPointF corner = job.word(word).box.bottomLeft() - rig::PrintServer::printableOrigin;
            EXPECT_NEAR(corner.x(), start.x(), 0.3) << size << word;
            EXPECT_NEAR(corner.y(), start.y() + 1, 1) << size << word;
        }
    }
    EXPECT_EQ(stored("szPrinter", "Rivlet"), QByteArray("Office printer") + '\0');
}

TEST_F(BookPrintingTest, AnEnvelopeKeepsItsFontsAndReturnAddressHoweverItEnds) {
    const EnvelopeSettings before{{"8.Helv", "14.DejaVu Serif", "12.Courier"}, "Me\nHere"};
    ProfileChanges changes;
    before.write(changes);
    ASSERT_TRUE(tkraall::settings().commit(changes));

    chooseOn(emptySpace, {"New address..."});
    QWidget* entry = rig::waitForWindow("Address Entry");
    // The new address is printed from the entry dialog without being saved first, and that dialog
    // must still be open afterwards.
    QTest::keyClicks(rig::child(entry, "lastName"), "Ames");
    rig::click(entry, "print");
    rig::click(rig::waitForWindow(envelopeTitle), "prepend");
    printAndWait(envelopeTitle);
    const rig::PrintedJob job = m_server.waitForJob();
    EXPECT_EQ(job.lines(), QStringList({"Me", "Here", "Ames"}));
    // The second of the three fonts in the settings must turn up in the job, though with its name
    // written without the blank.
    EXPECT_TRUE(job.fonts().contains("DejaVuSerif")) << job.fonts();
    EXPECT_TRUE(entry->isVisible());

    rig::click(entry, "print");
    // The return address is emptied but the envelope is never printed. Closing the book now must
    // not store the empty text over the old one.
    field("return")->clear();
    rig::click(rig::waitForWindow(envelopeTitle), "prepend");
    tkrabook_shutdown();
    const EnvelopeSettings after = readSettings<EnvelopeSettings>(tkraall::settings());
    EXPECT_EQ(after.szFonts, before.szFonts);
    EXPECT_EQ(after.szReturn, before.szReturn);
    EXPECT_FALSE(after.sPrepAttn);
}

TEST_F(BookPrintingTest, TheBookHasEveryAddressInFileOrderAndNothingOverprinted) {
    add({.lastName = "Young", .homePhone = "1", .faxPhone = "3", .workPhone = "2", .extension = "22"});
    add({.lastName = "Gone"});
    // The line breaks after 16 words to leave room for the work number, and the other three go to
    // the next line with Ltd. Without the break the text would run into the number.
    const QString longName = QString("Wide ").repeated(19) + "Ltd";
    add({.lastName = "Ames",
         .firstName = "Ann",
         .organization = longName,
         .homePhone = "4",
         .workPhone = "5",
         .email = "a@b"},
        {"High St\r\nLeeds", "not printed"});
    // Takes out Gone, which must not be printed. Young still comes before Ames, since the book
    // goes by record and not by name.
    ASSERT_TRUE(store().remove(1));
    // The tab limits only the list on the screen, so the report must contain addresses that it
    // hides.
    showTab(5);

    const rig::PrintedJob job = printBook();
    const QString besideWork = QString("Wide ").repeated(16);
    EXPECT_EQ(job.lines(), QStringList({"PM Tackoras - Address Book", "Young 1 (home)", "2 ext: 22 (work)",
                                        "3 (fax)", "Ames, Ann 4 (home)", besideWork + "5 (work)",
                                        "Wide Wide Wide Ltd", "High St", "Leeds", "a@b"}));
    // A page is 210 mm wide. The numbers end a millimetre inside the right margin, which is as
    // wide as the left one.
    EXPECT_NEAR(job.word("(fax)").box.right(), 210 - rig::PrintServer::printableOrigin.x() - 1, 0.3);
}

TEST_F(BookPrintingTest, OnlyAnAddressLongerThanAPageIsSplit) {
    QList<Contact> contacts;
    for (int number = 0; number < 30; ++number) {
        const QString tag = QString::number(number);
        contacts += {{.lastName = "first" + tag, .homePhone = "phone" + tag, .email = "last" + tag},
                     {QString("line\n").repeated(number == 20 ? 100 : number % 9) + "town"}};
    }
    ASSERT_TRUE(store().add(contacts));

    const rig::PrintedJob job = printBook();
    for (int number = 0; number < contacts.size(); ++number) {
        const QString tag = QString::number(number);
        const rig::PrintedWord first = job.word("first" + tag);
        // The name is in the first line of an address and the e-mail in its last. Both must be on
        // one page, except for number 20, where they must not be.
        EXPECT_EQ(job.word("last" + tag).page == first.page, number != 20) << number;
        EXPECT_EQ(job.word("phone" + tag).page, first.page);
        EXPECT_NEAR(job.word("phone" + tag).box.top(), first.box.top(), 0.1);
    }
}

TEST_F(BookPrintingTest, ThePhoneLogGoesByLastNameAndLeavesTheListAlone) {
    chooseOn(emptySpace, {"Print", "Phone log..."});
    printAndWait("Print Phone Log");
    // A log without addresses closes its dialog but sends no job.
    EXPECT_EQ(m_server.jobCount(), 0);

    // By first name Al Young comes first, by last name Zoe Ames does. The list is sorted the first
    // way and the log must go the second.
    add({.lastName = "Young", .firstName = "Al", .work = {{5, 3, 1996}, {9, 7, 2}, {0, 5, 3}, {12, 0, 0}}});
    add({.lastName = "Ames", .firstName = "Zoe"});
    chooseOn(emptySpace, {"Sort by", "First name"});
    showTab(12);
    chooseOn(emptySpace, {"Print", "Phone log..."});
    printAndWait("Print Phone Log");

    const rig::PrintedJob job = m_server.waitForJob();
    // A line that was never used is printed with the first of January 1995 and zero times.
    const QString never = tkraall::national().fullDate(1995, 1, 1);
    const QString noCalls = never + " 00:00:00 00:00:00 00:00:00";
    EXPECT_EQ(
        job.lines(),
        QStringList({"PM Tackoras - Phone Log", "Name Date / Time / Duration / Total Time",
                     "Ames, Zoe Home - " + noCalls, "Work - " + noCalls, "Young, Al Home - " + noCalls,
                     "Work - " + tkraall::national().fullDate(1996, 3, 5) + " 09:07:02 00:05:03 12:00:00"}));
    EXPECT_NEAR(job.word("Date").box.left(), job.word(never).box.left(), 0.3);
    // Back to the tab that shows all addresses, where Young must still be on top: printing has not
    // sorted the list again.
    showTab(0);
    EXPECT_EQ(list()->model()->index(0, 0).data().toString(), "Young");
}

TEST_F(BookPrintingTest, ExitDuringALongReportIsSafe) {
    // So long that, however busy the machine, the job cannot be drawn before the book is closed.
    const QString address = QStringList(40, "High St").join('\n');
    ASSERT_TRUE(store().add(QList<Contact>(5000, {{.lastName = "Ames"}, {address}})));
    chooseOn(0, {"Print", "Address book..."});
    rig::click(rig::waitForWindow("Print Address Book"), "print");
    // Called while the job is being made. What was drawn by then must be dropped, not sent as half
    // a report.
    tkrabook_shutdown();
    EXPECT_EQ(m_server.jobCount(), 0);
}

} // namespace
} // namespace tkrabook
