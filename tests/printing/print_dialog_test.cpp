/*
 * Runs the print dialog against a print server of the test's own and examines the finished job, or
 * the messages when there should be none. A test first creates the server, then opens the dialog
 * with a drawing, and then works the dialog's buttons. The dialog goes away by itself when a job
 * ends or is cancelled, and the tests take that as the sign that it is over. Some tests stop the
 * server's answers halfway to prove that neither the dialog nor its owner has to wait for them.
 */
#include "platform/core/file_descriptor.h"
#include "tests/rig/print_server.h"
#include "tests/rig/widgets.h"
#include "tkraprnt.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace tkraprnt {
namespace {

// Holds the owner window and the dialog that is being tested, and offers the steps from making the
// dialog to the end of its job.
class PrintDialogTest : public testing::Test {
protected:
    PrintDialogTest() { m_owner->show(); }

    // Makes a new dialog without opening it, so that a test can still choose a printer or open it
    // in its own way. The dialog belongs to the owner window, not to the fixture.
    PrintDialog* make(PrintDialog::Drawing drawing, PageUnits units = PU_ARBITRARY) {
        m_dialog = new PrintDialog(m_owner.get(), "Print Test", "Test job", units);
        m_dialog->setDrawing(std::move(drawing));
        return m_dialog;
    }

    /// Waits until the printers are known.
    void open(PrintDialog::Drawing drawing, PageUnits units = PU_ARBITRARY) {
        make(std::move(drawing), units)->Print_OpenPrinter();
        const auto* printer = rig::child<QLabel>(rig::waitForWindow("Print Test"), "printer");
        // The label changes once the search is over. These helpers throw, because a fatal
        // assertion would only leave the helper and let the test run on.
        rig::waitOrThrow([printer] { return printer->text() != "Looking for printers..."; }, "the printers");
    }

    void printToTheEnd() {
        rig::click(m_dialog, "print");
        // The guarded pointer turns null when the dialog is destroyed.
        rig::waitOrThrow([this] { return !m_dialog; }, "the end of the job");
    }

    static void hello(PrintJob& job) { job.Print_Print("Hello"); }

    /// Prints a line, and then goes on until it is stopped.
    static void endless(PrintJob& job) {
        hello(job);
        while (!job.isCancelled())
            QThread::yieldCurrentThread();
    }

    // Tests reset this to see what happens to a dialog whose owner goes. It is not made again
    // within a test.
    std::unique_ptr<QWidget> m_owner = std::make_unique<QWidget>();
    QPointer<PrintDialog> m_dialog;
};

TEST_F(PrintDialogTest, ALongTextKeepsEveryWordWithinThePages) {
    const rig::PrintServer server;
    QStringList words;
    // Every word has its own number, so a word that is lost, doubled or out of order shows up in
    // the comparison.
    for (int number = 0; number < 1500; ++number)
        words += QString("wörd%1").arg(number);
    open([text = words.join(' ')](PrintJob& job) {
        job.setFont("12.DejaVu Serif");
        job.printText("\tindented\r\n" + text);
    });
    printToTheEnd();

    const rig::PrintedJob job = server.waitForJob();
    EXPECT_GT(job.pages.size(), 2);
    EXPECT_TRUE(job.fonts().contains("DejaVuSerif")) << job.fonts();
    EXPECT_EQ(job.lines().join(' '), "indented " + words.join(' '));
    // The box positions are in millimetres; the tab must shift the first word by more than 4 of
    // them.
    EXPECT_GT(job.word("indented").box.left(), job.word("wörd0").box.left() + 4);
    // Leaves 0.3 mm of play at the left and top edges; on the other sides the limit is the edge of
    // the A4 sheet.
    const QPointF origin = rig::PrintServer::printableOrigin - QPointF(0.3, 0.3);
    const QRectF printable(origin, QPointF(210, 297) - origin);
    for (const rig::PrintedWord& word : job.words)
        ASSERT_TRUE(printable.contains(word.box)) << word.text;
}

TEST_F(PrintDialogTest, PointsAreInTenthsOfAMillimetreAndWidthsInCharacters) {
    const rig::PrintServer server;
    open(
        [](PrintJob& job) {
            // In these units y counts upwards from the bottom, so the page's height is its top
            // edge.
            QPoint point(0, job.pageSize().height());
            job.Print_PrintAt(point, "centre", Alignment::Centre);
            job.Print_PrintAt(point, "Žížalažížala", Alignment::Right);
            // 95 mm from the left and 45 mm below the top of the printable area, in tenths of a
            // millimetre.
            point = {950, job.pageSize().height() - 450};
            job.Print_PrintAt(point, "placed");
        },
        PU_LOMETRIC);
    printToTheEnd();

    const rig::PrintedJob job = server.waitForJob();
    const QPointF origin = rig::PrintServer::printableOrigin;
    // Half of the sheet's 210 mm.
    EXPECT_NEAR(job.word("centre").box.center().x(), 105, 0.3);
    EXPECT_NEAR(job.word("Žížalažížala").box.right(), 210 - origin.x() - 1, 0.3);
    EXPECT_NEAR(job.word("placed").box.left(), origin.x() + 95, 0.3);
    EXPECT_NEAR(job.word("placed").box.bottom(), origin.y() + 45 + 1,
                1); // descenders hang below the baseline
}

TEST_F(PrintDialogTest, PrintSetupChoosesTheQueueAndItsProperties) {
    rig::PrintServer server;
    server.addQueue("attic", "");
    // A queue without a description is listed under its own name.
    open(hello);
    rig::click(m_dialog, "setup");
    const QWidget* setup = rig::waitForWindow("Print Setup");
    auto* list = rig::child<QListWidget>(setup, "printers");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentItem()->text(), "Office printer");
    // The list has "attic" above the default printer, so one step up selects it. Cancelling must
    // drop that selection.
    QTest::keyClick(list, Qt::Key_Up);
    rig::click(setup, "cancel");
    EXPECT_EQ(m_dialog->Print_GetSelectedPrinter(), "Office printer");

    rig::click(m_dialog, "setup");
    // The list found at the first opening is used again here, so the setup window has to survive
    // being closed.
    QTest::keyClick(list, Qt::Key_Up);
    rig::click(setup, "properties");
    const QWidget* properties = rig::waitForWindow("Job Properties");
    // Typing in a closed combo box selects the first entry that begins with the typed text.
    QTest::keyClicks(rig::child<QComboBox>(properties, "paper"), "A5");
    QTest::keyClick(rig::child<QComboBox>(properties, "orientation"), Qt::Key_Down);
    QTest::keyClick(rig::child<QComboBox>(properties, "sides"), Qt::Key_End);
    rig::click(properties, "ok");
    rig::click(setup, "ok");
    EXPECT_EQ(m_dialog->Print_GetSelectedPrinter(), "attic");
    printToTheEnd();

    // A5 is 148 by 210 mm; the swapped sides show that the landscape orientation took effect.
    EXPECT_EQ(server.waitForJob().pages.value(0).toSize(), QSize(210, 148));
    for (const char* expected : {"printers/attic", "iso_a5", "two-sided-short-edge", "Test job"})
        EXPECT_TRUE(server.ticketOf(1).contains(expected)) << expected;
}

TEST_F(PrintDialogTest, EveryPaperIsListedOnceUnderItsUsualNameAndTheDialogsNameThePrinter) {
    rig::PrintServer server;
    server.addQueue("attic", "");
    open(hello);
    const auto* printer = rig::child<QLabel>(m_dialog, "printer");
    EXPECT_EQ(printer->text(), "Printer: Office printer");
    rig::click(m_dialog, "setup");
    const QWidget* setup = rig::waitForWindow("Print Setup");
    QTest::keyClick(rig::child<QListWidget>(setup, "printers"), Qt::Key_Up);
    rig::click(setup, "properties");
    QWidget* properties = rig::waitForWindow("Job Properties");
    EXPECT_EQ(rig::child<QLabel>(properties, "printer")->text(), "attic");

    auto* papers = rig::child<QComboBox>(properties, "paper");
    QStringList texts;
    for (int index = 0; index < papers->count(); ++index)
        texts += papers->itemText(index);
    // removeDuplicates returns how many entries it removed, so 0 means that each text was there
    // once.
    EXPECT_EQ(texts.removeDuplicates(), 0) << texts.join('\n').toStdString();
    for (const char* expected :
         {"A4 (210 × 297 mm)", "A4, borderless (210 × 297 mm)", "Letter (216 × 279 mm)",
          "C5 envelope (162 × 229 mm)", "No. 10 envelope (105 × 241 mm)", "127 × 330 mm",
          "127 × 330 mm, borderless"})
        EXPECT_TRUE(texts.contains(expected)) << expected << "\n" << texts.join('\n').toStdString();
    // Raw names such as "209.9x297.04mm" never reach the user.
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression("[0-9]x[0-9]"))) << text.toStdString();
    EXPECT_EQ(papers->currentText(), "A4 (210 × 297 mm)");

    // "A4" alone would also fit the plain sheet; the comma is what leads on to the borderless one.
    QTest::keyClicks(papers, "A4, b");
    rig::click(properties, "ok");
    EXPECT_EQ(printer->text(), "Printer: attic");
    printToTheEnd();
    EXPECT_TRUE(server.ticketOf(1).contains("fullbleed"));
}

TEST_F(PrintDialogTest, ARememberedPrinterIsPreferredIfItIsStillThere) {
    rig::PrintServer server;
    server.addQueue("attic", "Old laser");
    // "Old laser" is on the server and is taken. "Sold" is not, so the default printer is chosen
    // instead.
    for (const auto& [remembered, chosen] :
         {std::pair{"Old laser", "Old laser"}, {"Sold", "Office printer"}}) {
        make(hello)->Print_SelectPrinter(remembered);
        m_dialog->Print_OpenPrinter();
        rig::waitForWindow("Print Test");
        // The selection is known only when the search for printers is over, hence the wait.
        EXPECT_TRUE(rig::waitUntil(
            [this, chosen = chosen] { return m_dialog->Print_GetSelectedPrinter() == chosen; }));
        rig::click(m_dialog, "cancel");
    }
}

TEST_F(PrintDialogTest, AJobThatIsCancelledOrLosesItsOwnerPrintsNothing) {
    const rig::PrintServer server;
    // Cancelling has to come first, since the other round destroys the owner that both dialogs
    // need.
    for (const bool isCancelled : {true, false}) {
        open(endless);
        rig::click(m_dialog, "print");
        const auto* status = rig::child<QLabel>(m_dialog, "status");
        // Makes sure that the job is under way before it is stopped; otherwise the test could pass
        // without having printed anything.
        ASSERT_TRUE(rig::waitUntil([status] { return status->text() == "Spooling page - 1"; }));
        EXPECT_FALSE(rig::child(m_dialog, "print")->isEnabled());
        isCancelled ? rig::click(m_dialog, "cancel") : m_owner.reset();
        ASSERT_TRUE(rig::waitUntil([this] { return !m_dialog; }));
    }
    EXPECT_EQ(server.jobCount(), 0);
    // Stopping a job is not an error, so the user must not get a message either.
    EXPECT_THAT(rig::messages(), testing::IsEmpty());
}

TEST_F(PrintDialogTest, ARefusedJobIsReported) {
    const rig::PrintServer server;
    open(hello);
    // The queue is closed only after the dialog has found it, so the refusal comes when the job is
    // handed over.
    server.run("/usr/sbin/cupsreject", {"office"});
    printToTheEnd();
    EXPECT_TRUE(rig::answerMessage().contains("not accepting jobs"));
}

TEST_F(PrintDialogTest, WithoutCupsTheUserIsTold) {
    // No server is started here. By default the dialog stays open after the first message, and
    // Print then fails with a message of its own.
    make(hello)->Print_OpenPrinter();
    EXPECT_EQ(rig::answerMessage(), "Error initializing printer.");
    rig::waitForWindow("Print Test");
    printToTheEnd();
    EXPECT_EQ(rig::answerMessage(), "Error beginning print job.");

    // With GiveUp the dialog closes after the message instead of staying open.
    make(hello)->Print_OpenPrinter(PrintDialog::WithoutPrinter::GiveUp);
    EXPECT_EQ(rig::answerMessage(), "Error initializing printer.");
    EXPECT_TRUE(rig::waitUntil([this] { return !m_dialog; }));
}

TEST_F(PrintDialogTest, AStalledServerHoldsNobodyUp) {
    using namespace std::chrono_literals;
    const rig::PrintServer server;
    // While the printers are looked for the dialog says so, and Print waits for them.
    server.setStalled(true);
    make(hello)->Print_OpenPrinter();
    ASSERT_TRUE(rig::waitUntil([] { return rig::findWindow("Print Test"); }, 5s));
    const QWidget* dialog = rig::waitForWindow("Print Test");
    EXPECT_EQ(rig::child<QLabel>(dialog, "printer")->text(), "Looking for printers...");
    // The click is remembered: the button goes dead at once, and the job starts without another
    // click when the server answers again.
    rig::click(m_dialog, "print");
    EXPECT_FALSE(rig::child(dialog, "print")->isEnabled());
    server.setStalled(false);
    EXPECT_EQ(server.waitForJob().words.value(0).text, "Hello");
    ASSERT_TRUE(rig::waitUntil([this] { return !m_dialog; }));

    // Cancel, and the end of the owner, stop a job at once.
    for (const bool isCancelled : {true, false}) {
        // Opening needs the server's answer, so the stall begins only afterwards.
        open(hello);
        server.setStalled(true);
        rig::click(m_dialog, "print");
        QElapsedTimer stopping;
        // The clock starts before the stop, so time spent blocked in the click or in the owner's
        // destructor counts as well.
        stopping.start();
        isCancelled ? rig::click(m_dialog, "cancel") : m_owner.reset();
        EXPECT_TRUE(rig::waitUntil([this] { return !m_dialog; }, 10s));
        EXPECT_LT(stopping.elapsed(), 10'000);
        // The next round could not find its printers from a stalled server.
        server.setStalled(false);
    }
    EXPECT_THAT(rig::messages(), testing::IsEmpty());
}

TEST(Spooler, AJobThatIsStoppedWaitsForNoStalledServer) {
    const rig::PrintServer server;
    // The queues have to be listed before the stall, because listing them needs answers.
    const QList<PrintQueue> queues = listPrintQueues({});
    ASSERT_EQ(queues.size(), 1);
    server.setStalled(true);
    std::stop_source stop;
    // The stop is requested before the job is handed over, so submitPdf meets it from the start.
    // It still has to return true.
    stop.request_stop();
    QElapsedTimer stopping;
    stopping.start();
    EXPECT_TRUE(submitPdf(queues.first(), {"Test job", "PM Tackoras"}, "%PDF-1.4\n", stop.get_token()));
    EXPECT_LT(stopping.elapsed(), 5'000);
}

TEST_F(PrintDialogTest, AServerThatNeverAnswersHoldsNobodyUp) {
    // A bare socket stands in for the server: clients can connect to it, but nothing is ever sent
    // back.
    const FileDescriptor server(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
    sockaddr_un address{AF_UNIX};
    qstrncpy(address.sun_path, qgetenv("CUPS_SERVER").constData(), sizeof address.sun_path);
    ASSERT_EQ(::bind(server.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(server.get(), 8), 0);

    make(hello)->Print_OpenPrinter();
    // Kept outside the lambda so that the connection stays open. Closing it would end the dialog's
    // wait for an answer.
    FileDescriptor client;
    // accept does not block here; it fails until the dialog has connected, and the wait then tries
    // again.
    ASSERT_TRUE(rig::waitUntil(
        [&] { return (client = FileDescriptor(::accept(server.get(), nullptr, nullptr))).isOpen(); }));
    m_owner.reset();
    // Checked without waiting, since the dialog must be gone as soon as its owner is.
    EXPECT_FALSE(m_dialog);
    ::unlink(address.sun_path);
}

} // namespace
} // namespace tkraprnt
