#include "platform/core/spooler.h"

#include "platform/core/machine_library.h"

#include <QDeadlineTimer>
#include <QHash>

#include <cups/cups.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <memory>

inline namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int connectTimeoutMs = 2000;
constexpr double pollSeconds = 0.1;
/// A printer that can print to the edge still gets a margin, or text would touch it.
constexpr double leastMarginMm = 5;

/// Opened at the first list of printers or job: CUPS brings encryption, Kerberos and service discovery.
const MachineLibrary& cups() {
    static const MachineLibrary library("libcups.so.2", {"cupsAddIntegerOption",
                                                         "cupsAddOption",
                                                         "cupsCancelJob2",
                                                         "cupsDoRequest",
                                                         "cupsEncodeOptions2",
                                                         "cupsEncryption",
                                                         "cupsFinishDocument",
                                                         "cupsFreeOptions",
                                                         "cupsGetDefault2",
                                                         "cupsLastError",
                                                         "cupsLastErrorString",
                                                         "cupsServer",
                                                         "cupsSetPasswordCB2",
                                                         "cupsStartDocument",
                                                         "cupsUser",
                                                         "cupsWriteRequestData",
                                                         "httpAssembleURI",
                                                         "httpClose",
                                                         "httpConnect2",
                                                         "httpGetFd",
                                                         "httpSetTimeout",
                                                         "ippAddString",
                                                         "ippAddStrings",
                                                         "ippContainsInteger",
                                                         "ippDelete",
                                                         "ippFindAttribute",
                                                         "ippFirstAttribute",
                                                         "ippGetCount",
                                                         "ippGetGroupTag",
                                                         "ippGetInteger",
                                                         "ippGetName",
                                                         "ippGetString",
                                                         "ippNewRequest",
                                                         "ippNextAttribute",
                                                         "ippPort",
                                                         "pwgMediaForPPD",
                                                         "pwgMediaForPWG",
                                                         "pwgMediaForSize"});
    return library;
}

/// One of its functions, by the name that its header declares it under.
#define CUPS(name) (cups().function<decltype(::name)>(#name))

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;
/// The attributes of one printer in a response.
using Attributes = QHash<QString, ipp_attribute_t*>;

/// A connection to the server that no request can hang on: each gives up when the server is silent for too
/// long, and at once when `stop` is raised, since that shuts the socket under it.
class Connection {
public:
    Connection(std::stop_token stop, std::chrono::seconds patience)
        : m_stop(std::move(stop)), m_deadline(patience), m_http(connect(), CUPS(httpClose)) {
        if (!m_http)
            return;
        // By default CUPS would ask for a password on a terminal that nobody is looking at.
        CUPS(cupsSetPasswordCB2)
        ([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
         nullptr);
        CUPS(httpSetTimeout)(m_http.get(), pollSeconds, &Connection::keepsWaiting, this);
    }
    Q_DISABLE_COPY_MOVE(Connection)

    /// Null if there is no server.
    http_t* http() const { return m_http.get(); }

private:
    /// Null where there is no server, or no library to reach one.
    static http_t* connect() {
        if (!cups().isOpen())
            return nullptr;
        return CUPS(httpConnect2)(CUPS(cupsServer)(), CUPS(ippPort)(), nullptr, AF_UNSPEC,
                                  CUPS(cupsEncryption)(), 1, connectTimeoutMs, nullptr);
    }

    static int keepsWaiting(http_t*, void* self) {
        const auto* connection = static_cast<const Connection*>(self);
        return !connection->m_stop.stop_requested() && !connection->m_deadline.hasExpired();
    }

    std::stop_token m_stop;
    QDeadlineTimer m_deadline;
    std::unique_ptr<http_t, decltype(&httpClose)> m_http;
    /// Gone before the connection, and it waits for a call that is under way on another thread. Only the
    /// socket is shut, since the encryption's state belongs to the thread that is waiting.
    std::stop_callback<std::function<void()>> m_onStop{m_stop, [this] {
                                                           if (m_http)
                                                               ::shutdown(CUPS(httpGetFd)(m_http.get()),
                                                                          SHUT_RDWR);
                                                       }};
};

QString textOf(ipp_attribute_t* attribute) {
    return QString::fromUtf8(CUPS(ippGetString)(attribute, 0, nullptr));
}

QStringList textsOf(ipp_attribute_t* attribute) {
    QStringList texts;
    for (int index = 0; index < CUPS(ippGetCount)(attribute); ++index)
        texts += QString::fromUtf8(CUPS(ippGetString)(attribute, index, nullptr));
    return texts;
}

double marginOf(ipp_attribute_t* supported) {
    double widest = leastMarginMm;
    for (int index = 0; index < CUPS(ippGetCount)(supported); ++index)
        widest = std::max(widest, CUPS(ippGetInteger)(supported, index) / 100.0);
    return widest;
}

/// What people call a paper that CUPS knows by its PPD name: "EnvC5" is a "C5 envelope".
QString usualTitle(const QString& ppdName) {
    static const QHash<QString, QString> titles = {
        {"Env10", "No. 10 envelope"}, {"ISOB5", "ISO B5"}, {"B5", "JIS B5"}, {"B6", "JIS B6"}};
    if (const auto found = titles.find(ppdName); found != titles.end())
        return *found;
    if (ppdName.startsWith("Env") && ppdName.size() > 3)
        return ppdName.mid(3) + " envelope";
    return ppdName;
}

/// A paper by its usual name. CUPS lists the borderless form of a paper under a name of its own, and with
/// a size that is a little off ("om_a-4-fullbleed_209.9x297.04mm"), so the name is taken from the
/// standard paper of nearly that size. A size without a standard name gets no title.
std::optional<Paper> paperNamed(const QString& name) {
    const QByteArray bytes = name.toUtf8();
    const pwg_media_t* media = CUPS(pwgMediaForPWG)(bytes.constData());
    if (!media)
        media = CUPS(pwgMediaForPPD)(bytes.constData());
    // The last two only give the limits of a size that the user might make up.
    if (!media || media->width <= 0 || media->length <= 0 || name.startsWith("custom_min_") ||
        name.startsWith("custom_max_"))
        return std::nullopt;
    // A size that CUPS makes up lies in a buffer that the next look-up overwrites.
    Paper paper{media->pwg, {}, QSizeF(media->width, media->length) / 100};
    const QString keyword = paper.name.section('_', 1, 1);
    paper.isBorderless = keyword.endsWith("-fullbleed") || keyword.endsWith("-borderless");
    const pwg_media_t* standard = CUPS(pwgMediaForSize)(media->width, media->length);
    if (standard && standard->ppd && !QByteArray(standard->pwg).startsWith("custom_"))
        paper.title = usualTitle(standard->ppd);
    return paper;
}

/// Two names for one paper, such as "na_letter_8.5x11in" and "Letter", are listed once.
bool isListed(const QList<Paper>& papers, const Paper& paper) {
    return std::ranges::any_of(papers, [&paper](const Paper& listed) {
        return listed.isBorderless == paper.isBorderless &&
               listed.millimetres.toSize() == paper.millimetres.toSize() &&
               (listed.title == paper.title || listed.name == paper.name);
    });
}

PrintQueue queueFrom(const Attributes& printer) {
    PrintQueue queue;
    queue.name = textOf(printer["printer-name"]);
    queue.comment = textOf(printer["printer-info"]);
    queue.margins = {marginOf(printer["media-left-margin-supported"]),
                     marginOf(printer["media-top-margin-supported"]),
                     marginOf(printer["media-right-margin-supported"]),
                     marginOf(printer["media-bottom-margin-supported"])};
    for (const QString& name : textsOf(printer["media-supported"])) {
        if (const std::optional<Paper> paper = paperNamed(name); paper && !isListed(queue.papers, *paper))
            queue.papers.append(*paper);
    }
    queue.properties.paper = paperNamed(textOf(printer["media-default"]))
                                 .value_or(queue.papers.value(0, *paperNamed(CUPS_MEDIA_A4)));
    if (std::ranges::count(queue.papers, queue.properties.paper.name, &Paper::name) == 0)
        queue.papers.prepend(queue.properties.paper);

    queue.sides = textsOf(printer["sides-supported"]);
    queue.properties.sides = textOf(printer["sides-default"]);
    queue.offersLandscape =
        CUPS(ippContainsInteger)(printer["orientation-requested-supported"], IPP_ORIENT_LANDSCAPE) != 0;
    return queue;
}

Response askForPrinters(http_t* http) {
    static const char* const wanted[] = {
        "printer-name",
        "printer-info",
        "media-supported",
        "media-default",
        "media-left-margin-supported",
        "media-top-margin-supported",
        "media-right-margin-supported",
        "media-bottom-margin-supported",
        "sides-supported",
        "sides-default",
        "orientation-requested-supported",
    };
    ipp_t* request = CUPS(ippNewRequest)(IPP_OP_CUPS_GET_PRINTERS);
    CUPS(ippAddStrings)
    (request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted), nullptr, wanted);
    CUPS(ippAddString)
    (request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, CUPS(cupsUser)());
    return {CUPS(cupsDoRequest)(http, request, "/"), CUPS(ippDelete)};
}

/// The user's own choice if they have made one, else the server's. cupsGetNamedDest() would go on to look on
/// a connection of its own, which nothing can stop, when this one fails.
QString defaultQueueName(http_t* http) {
    return QString::fromUtf8(CUPS(cupsGetDefault2)(http));
}

/// cupsCreateJob() would look the queue up on a connection of its own, which nothing can stop, so the request
/// is made here, on the job's connection.
int createJob(http_t* http, const PrintQueue& queue, const JobTicket& ticket) {
    const QByteArray resource = "/printers/" + queue.name.toUtf8();
    std::array<char, HTTP_MAX_URI> uri{};
    CUPS(httpAssembleURI)
    (HTTP_URI_CODING_ALL, uri.data(), uri.size(), "ipp", nullptr, "localhost", CUPS(ippPort)(),
     resource.constData());
    ipp_t* request = CUPS(ippNewRequest)(IPP_OP_CREATE_JOB);
    CUPS(ippAddString)(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
    CUPS(ippAddString)
    (request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, CUPS(cupsUser)());
    CUPS(ippAddString)
    (request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, qUtf8Printable(ticket.comment));

    // Landscape is not among the options: the pages have that shape, and CUPS turns them to fit the sheet.
    cups_option_t* options = nullptr;
    int count = CUPS(cupsAddIntegerOption)(CUPS_COPIES, ticket.copies, 0, &options);
    count = CUPS(cupsAddOption)(CUPS_MEDIA, qUtf8Printable(queue.properties.paper.name), count, &options);
    if (!queue.properties.sides.isEmpty())
        count = CUPS(cupsAddOption)(CUPS_SIDES, qUtf8Printable(queue.properties.sides), count, &options);
    CUPS(cupsEncodeOptions2)(request, count, options, IPP_TAG_OPERATION);
    CUPS(cupsEncodeOptions2)(request, count, options, IPP_TAG_JOB);
    CUPS(cupsFreeOptions)(count, options);

    const Response response(CUPS(cupsDoRequest)(http, request, resource.constData()), CUPS(ippDelete));
    if (!response || CUPS(cupsLastError)() > IPP_STATUS_OK_CONFLICTING)
        return 0;
    return CUPS(ippGetInteger)(CUPS(ippFindAttribute)(response.get(), "job-id", IPP_TAG_INTEGER), 0);
}

} // namespace

QList<PrintQueue> listPrintQueues(std::stop_token stop) {
    const Connection connection(std::move(stop), 10s);
    if (!connection.http())
        return {};
    const Response response = askForPrinters(connection.http());

    QList<Attributes> printers;
    bool isInPrinter = false;
    for (ipp_attribute_t* attribute = CUPS(ippFirstAttribute)(response.get()); attribute;
         attribute = CUPS(ippNextAttribute)(response.get())) {
        const bool wasInPrinter =
            std::exchange(isInPrinter, CUPS(ippGetGroupTag)(attribute) == IPP_TAG_PRINTER);
        if (isInPrinter && !wasInPrinter)
            printers.emplaceBack();
        if (isInPrinter)
            printers.last().insert(CUPS(ippGetName)(attribute), attribute);
    }
    if (printers.isEmpty())
        return {};

    const QString defaultName = defaultQueueName(connection.http());
    QList<PrintQueue> queues;
    for (const Attributes& printer : printers) {
        queues.append(queueFrom(printer));
        queues.last().isDefault = queues.last().name == defaultName;
    }
    return queues;
}

std::optional<QString> submitPdf(const PrintQueue& queue, const JobTicket& ticket, const QByteArray& pdf,
                                 std::stop_token stop) {
    const Connection connection(stop, 120s);
    http_t* http = connection.http();
    if (!http)
        return "The print server cannot be reached.";
    const int job = createJob(http, queue, ticket);
    if (job == 0)
        return CUPS(cupsLastErrorString)();

    const QByteArray name = queue.name.toUtf8();
    const bool isTaken =
        !stop.stop_requested() &&
        CUPS(cupsStartDocument)(http, name.constData(), job, qUtf8Printable(ticket.documentName),
                                CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        CUPS(cupsWriteRequestData)(http, pdf.constData(), pdf.size()) == HTTP_STATUS_CONTINUE &&
        CUPS(cupsFinishDocument)(http, name.constData()) <= IPP_STATUS_OK_CONFLICTING;
    if (isTaken)
        return std::nullopt;

    const QString reason = CUPS(cupsLastErrorString)();
    // A stopped job is left to the server, which may not answer, since whoever stopped it is not to wait. It
    // prints nothing, unless its document had reached the server whole.
    if (stop.stop_requested())
        return reason;
    if (const Connection fresh({}, 2s); fresh.http())
        CUPS(cupsCancelJob2)(fresh.http(), name.constData(), job, 0);
    return reason;
}

} // namespace platform
