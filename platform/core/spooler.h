#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QStringList>

#include <optional>
#include <stop_token>

// The print queues of CUPS. Both calls wait for the server, so they belong on a Worker; they give up when
// it is silent for too long or `stop` is raised.
inline namespace platform {

struct Paper {
    /// As CUPS knows it: "iso_a4_210x297mm".
    QString name;
    /// For the user: "A4", "C5 envelope"; empty for a size that has no name of its own.
    QString title;
    QSizeF millimetres;
    /// Printed to the edges of the sheet.
    bool isBorderless = false;
};

/// How a job is to be printed.
struct JobProperties {
    Paper paper;
    bool isLandscape = false;
    /// "one-sided", "two-sided-long-edge" or "two-sided-short-edge"; empty leaves it to the queue.
    QString sides;
};

struct PrintQueue {
    QString name;
    QString comment;
    /// What the printer cannot reach of an upright sheet, in millimetres.
    QMarginsF margins;
    /// Never empty.
    QList<Paper> papers;
    QStringList sides;
    bool offersLandscape = false;
    /// The queue's own to begin with.
    JobProperties properties;
    bool isDefault = false;
};

struct JobTicket {
    /// What the job is called in the queue.
    QString comment;
    QString documentName;
    int copies = 1;
};

/// Empty when there is no server.
QList<PrintQueue> listPrintQueues(std::stop_token stop);

/// Returns why the job was not taken, or nothing if it was. A job that fails or is stopped prints nothing.
std::optional<QString> submitPdf(const PrintQueue& queue, const JobTicket& ticket, const QByteArray& pdf,
                                 std::stop_token stop);

} // namespace platform
