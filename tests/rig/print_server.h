#pragma once

#include "tests/rig/child_process.h"
#include "tests/rig/folders.h"

#include <QRectF>

namespace rig {

struct PrintedWord {
    QString text;
    /// From 1.
    int page = 0;
    /// In millimetres from the top left of the sheet.
    QRectF box;
};

/// A job as it reached the spooler.
struct PrintedJob {
    /// The PDF, for as long as the server lives.
    QString path;
    /// In millimetres.
    QList<QSizeF> pages;
    QList<PrintedWord> words;

    /// The first word with that text; throws if there is none.
    PrintedWord word(const QString& text) const;
    /// The lines of all pages from the top down, with one blank between words.
    QStringList lines() const;
    /// The names of its fonts, as pdffonts prints them.
    QString fonts() const;
};

/// A private CUPS server that keeps what is sent to it. While it lives, this process and the children that
/// are made afterwards print on it. It starts with the default queue "office", listed as "Office printer".
class PrintServer {
public:
    /// Where the printable area of an upright sheet begins, in millimetres from its top left.
    static constexpr QPointF printableOrigin{6.35, 12.7};

    PrintServer();
    ~PrintServer();

    /// Its paper is A4.
    void addQueue(const QString& name, const QString& comment);
    /// Runs a CUPS command, such as lpstat or cupsreject, and returns what it printed.
    QString run(const QString& command, const QStringList& arguments) const;

    /// Stops the server where it stands, as a hung one would be, or lets it go on.
    void setStalled(bool isStalled) const;

    int jobCount() const;
    /// Waits for the job with that number, counted from 1.
    PrintedJob waitForJob(int number = 1) const;
    /// The job's attributes as CUPS stores them, for looking for a queue's or an option's name in.
    QByteArray ticketOf(int number) const;

private:
    TempFolder m_folder;
    QByteArray m_previousAddress;
    ChildProcess m_server;
};

} // namespace rig
