// Carries the events of tkrapim.DTA, in the current folder, over into the scheduler's tkrapim.ini.

#include "platform/core/console.h"
#include "platform/core/files.h"
#include "services/core/item_keys.h"
#include "tools/core/event_importer.h"
#include "tools/core/old_events.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

namespace tkratools {
namespace {

// Commits record by record and stops at the first failure. What was written before it stays, and
// the next run recognises it by number and title.
Status writeRecords(const Console& console, const QList<_SCHEDULED>& records) {
    Profile profile(QDir(currentFolder()).filePath(tkraall::itemFileName));
    Status status;
    const std::vector<ProfileSection> stored = profile.sections(&status);
    // If opening the file has already failed, that is the cause, and its message is returned in
    // place of the later one.
    if (!status)
        return profile.opening() ? status : profile.opening();
    // A damaged file has been set aside by now, and what could be read of it is in use: the events join that.
    if (!profile.opening())
        console.complain(profile.opening().message());
    EventImporter importer(profile, stored, records);

    const QString turning = "|/-";
    // The backspace puts the cursor back on the mark, so the next one covers it. Index 3 gives 3 %
    // 3 = 0, the first mark again.
    for (qsizetype index = 0; status && index < records.size(); ++index) {
        console.show(QString(turning[index % turning.size()]) + '\b');
        status = importer.OldEvent_Write(records[index]);
    }
    return status;
}

int Events_Convert(const Console& console) {
    console.clearScreen();
    console.show("Converting old scheduled events ... ");
    const QString path = QDir(currentFolder()).filePath(oldEventFileName);
    // A missing file is a success, as there is nothing to do. A folder of that name goes on to the
    // read error below.
    if (!QFile::exists(path)) {
        console.print("  Unable to locate events files.  Nothing to convert.\n\n");
        return EXIT_SUCCESS;
    }

    QByteArray file;
    if (const Status read = readFile(path, file); !read) {
        console.print("  Error opening data file (-1).\n\n");
        console.complain(read.message());
        return EXIT_FAILURE;
    }

    const OldEvents events = readOldEvents(file);
    Status status = writeRecords(console, events.records);
    // Looked at after writing, so that the whole records are stored even though the run then
    // counts as failed. A write error comes first and is not covered by this one.
    if (status && events.isCutOff)
        status = Status::cannotRead(path, "Its last record is cut off. Those before it have been converted");
    if (!status) {
        console.print("  Error converting events.\n\n");
        console.complain(status.message());
        return EXIT_FAILURE;
    }
    console.show("complete.");
    console.print("\n\n");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tkratools

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    return tkratools::Events_Convert(Console());
}
