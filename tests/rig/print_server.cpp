/*
 * Runs a CUPS server of its own out of a temporary folder, and reads print jobs back from its
 * spool. The constructor writes the settings, starts the server, points this process at its socket
 * and adds a default queue once it answers. Queues take jobs but do not process them, so the
 * documents stay in the spool under names made from the job number. Poppler's tools then turn a
 * document into pages, words and fonts that a test can check.
 */
#include "tests/rig/print_server.h"

#include "tests/rig/wait.h"

#include <QDir>
#include <QXmlStreamReader>

#include <csignal>
#include <stdexcept>

namespace rig {
namespace {

// A point is 1/72 inch and an inch 25.4 mm, so a box edge at 36 points lies at 12.7 mm.
constexpr double mmPerPoint = 25.4 / 72;
constexpr auto genericPdfPrinter = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

// Keeping job files is what lets waitForJob() and ticketOf() find them. The policy asks for no
// login, so the test's own account can manage queues.
constexpr auto serverSettings = R"(Listen %1/socket
Browsing No
WebInterface No
PreserveJobFiles Yes
PreserveJobHistory Yes
DirtyCleanInterval 0
<Policy default>
  JobPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// A single arg() call fills in the folder everywhere, as it replaces every %1. Spool, state and
// logs thus go when the folder does.
constexpr auto fileSettings = R"(ServerRoot %1
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/temp
AccessLog %1/access.log
ErrorLog %1/error.log
PageLog %1/page.log
Printcap %1/printcap
FileDevice Yes
)";

QByteArray outputOf(const QString& program, const QStringList& arguments) {
    ChildProcess process;
    process.launch(program, arguments);
    process.waitForFinished(60'000);
    return process.readAllStandardOutput();
}

// Output that is empty or breaks off ends the loop through the reader's error state, and the job
// holds what was read until then.
PrintedJob readJob(const QString& path) {
    PrintedJob job{path};
    QXmlStreamReader xml(outputOf("pdftotext", {"-bbox", path, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto mm = [attributes = xml.attributes()](const char* name) {
            return attributes.value(name).toDouble() * mmPerPoint;
        };
        // A page's element comes before those of its words, so the number of pages so far is the
        // word's page, counted from 1.
        if (xml.name() == u"page") {
            job.pages.append({mm("width"), mm("height")});
        } else if (xml.name() == u"word") {
            // The box is worked out before readElementText() moves the reader on to the end of the
            // element.
            const QRectF box(QPointF(mm("xMin"), mm("yMin")), QPointF(mm("xMax"), mm("yMax")));
            job.words.append({xml.readElementText(), static_cast<int>(job.pages.size()), box});
        }
    }
    return job;
}

} // namespace

PrintedWord PrintedJob::word(const QString& text) const {
    // The whole text must match, including upper and lower case.
    const auto found = std::ranges::find(words, text, &PrintedWord::text);
    if (found == words.end())
        throw std::runtime_error("not printed: " + text.toStdString());
    return *found;
}

QStringList PrintedJob::lines() const {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(outputOf("pdftotext", {"-layout", path, "-"})).split('\n')) {
        // simplified() also strips the form feed between pages, and turns the runs of blanks that
        // -layout makes into single ones.
        if (!line.simplified().isEmpty())
            lines += line.simplified();
    }
    return lines;
}

QString PrintedJob::fonts() const {
    return QString::fromUtf8(outputOf("pdffonts", {path}));
}

PrintServer::PrintServer() : m_previousAddress(qgetenv("CUPS_SERVER")) {
    for (const char* name : {"spool", "cache", "state", "temp"})
        QDir(m_folder.path()).mkdir(name);
    m_folder.write("cupsd.conf", QString(serverSettings).arg(m_folder.path()).toUtf8());
    m_folder.write("cups-files.conf", QString(fileSettings).arg(m_folder.path()).toUtf8());
    m_server.launch("/usr/sbin/cupsd",
                    {"-f", "-c", m_folder.path("cupsd.conf"), "-s", m_folder.path("cups-files.conf")});
    qputenv("CUPS_SERVER", QFile::encodeName(m_folder.path("socket")));
    // The words are chosen with care: "is not running" does not contain "is running".
    waitOrThrow([this] { return run("lpstat", {"-r"}).contains("is running"); }, "the print server");

    addQueue("office", "Office printer");
    run("/usr/sbin/lpadmin", {"-d", "office"});
}

PrintServer::~PrintServer() {
    // A stopped process cannot act on a request to end, so it is woken before the members are
    // destroyed. The server goes before the folder that it uses, as members are destroyed in
    // reverse order.
    setStalled(false);
    qputenv("CUPS_SERVER", m_previousAddress);
}

void PrintServer::setStalled(bool isStalled) const {
    m_server.sendSignal(isStalled ? SIGSTOP : SIGCONT);
}

void PrintServer::addQueue(const QString& name, const QString& comment) {
    // After -p, -E enables the queue and makes it accept jobs; it would undo cupsdisable, which
    // therefore comes second.
    run("/usr/sbin/lpadmin", {"-p", name, "-D", comment, "-v", "file:///dev/null", "-P", genericPdfPrinter,
                              "-o", "PageSize=A4", "-E"});
    // Jobs are taken and then wait, so that no filter is run.
    run("/usr/sbin/cupsdisable", {name});
}

QString PrintServer::run(const QString& command, const QStringList& arguments) const {
    return QString::fromUtf8(outputOf(command, QStringList{"-h", m_folder.path("socket")} + arguments));
}

int PrintServer::jobCount() const {
    // lpstat prints one line for each job that is not completed, so no output means 0.
    return static_cast<int>(run("lpstat", {"-o"}).count('\n'));
}

PrintedJob PrintServer::waitForJob(int number) const {
    // Job 1 gives "spool/d00001-001", the first document of that job.
    const QString document = QString::asprintf("spool/d%05d-001", number);
    waitOrThrow([&] { return m_folder.has(document); }, "print job " + QString::number(number));
    return readJob(m_folder.path(document));
}

QByteArray PrintServer::ticketOf(int number) const {
    const QString control = QString::asprintf("spool/c%05d", number);
    waitOrThrow([&] { return m_folder.has(control); }, "the ticket of print job " + QString::number(number));
    return m_folder.read(control);
}

} // namespace rig
