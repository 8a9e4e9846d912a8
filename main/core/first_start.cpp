#include "main/core/first_start.h"

#include "platform/core/font_name.h"
#include "resource_ids.h"
#include "services/core/event_types.h"
#include "services/core/start_options.h"

#include <QDir>

namespace tkramain {
namespace {

void writeDefaultEventTypes(ProfileChanges& changes) {
    const std::pair<tkraall::EventType, QList<Tone>> defaults[] = {
        {{"Meeting", ICON_MEETING},
         {{1000, 150}, {1500, 250}, {1700, 100}, {1500, 100}, {1325, 100}, {1275, 250}, {1000, 100}}},
        {{"Launch", ICON_LAUNCH}, {{900, 40}, {700, 40}, {500, 40}}},
        {{"Note", ICON_NOTE}, {{800, 40}, {1000, 40}, {1200, 40}}},
        {{"Birthday", ICON_BIRTHDAY},
         {{900, 100}, {900, 100}, {1000, 150}, {900, 150}, {1200, 100}, {1125, 100}}},
    };
    for (const auto& [type, tune] : defaults) {
        tkraall::writeEventType(changes, type);
        tkraall::writeTune(changes, type.name, tune);
    }
}

ProfileChanges firstStartValues() {
    ProfileChanges changes;
    GuiProfileWriteData(changes, mainSection, "ts", qint16{1});
    GuiProfileWriteStrings(changes, "PMNotes", "Font", QString(defaultFontName));
    GuiProfileWriteStrings(changes, mainSection, "datFile", QString(defaultNotesFile));
    tkraall::StartOptions().write(changes);
    GuiProfileWriteData(changes, "PMClock", "sUpdate", qint16{1});
    writeDefaultEventTypes(changes);
    return changes;
}

/// The settings in a copied folder, such as a backup that is being tried, still name the notes of the folder
/// that it was copied from. Two programs would then overwrite each other's notes.
bool belongsToAnotherFolder(const QFileInfo& notes, const QDir& dataFolder) {
    return notes.dir().canonicalPath() != dataFolder.canonicalPath() && notes.dir().exists("tkraall.ini");
}

} // namespace

ProfileChanges startUpChanges(const Profile& settings, const QString& dataFolder) {
    Status status;
    const ProfileSection section = settings.section(mainSection, &status);
    if (!status)
        return {}; // settings that cannot be read just now are not to be replaced by the defaults

    qint16 ts = 0;
    GuiProfileReadData(section, "ts", ts);
    if (ts <= 0)
        return firstStartValues();

    ProfileChanges changes;
    if (tkraall::readEventTypes(settings).isEmpty())
        writeDefaultEventTypes(changes);

    QString datFile = defaultNotesFile;
    GuiProfileReadStrings(section, "datFile", datFile);
    const QDir folder(dataFolder);
    if (const QFileInfo notes(folder, datFile); !notes.exists() || belongsToAnotherFolder(notes, folder))
        GuiProfileWriteStrings(changes, mainSection, "datFile",
                               QDir::cleanPath(folder.filePath(defaultNotesFile)));
    return changes;
}

} // namespace tkramain
