/*
 * Holds the one Services object that the library shares and the functions that reach into it.
 * start creates it and stop destroys it; in between, settings, paths, date texts, the pointer and
 * the main receiver are served from here. A call that goes through services() needs start to have
 * run.
 */
#include "services/ui/services.h"

#include "platform/core/files.h"
#include "platform/ui/placement.h"
#include "services/core/clock_settings.h"
#include "services/ui/help_viewer.h"
#include "services/ui/settings/settings_notebook.h"
#include "tkraall.h"

#include <QApplication>

namespace tkraall {
namespace {

std::unique_ptr<Services> state;

bool readShowsSeconds(const Profile& settings) {
    ClockDisplay display;
    display.read(settings.section(clockSection));
    return display.bShowSeconds;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. dataFolder must
// stay declared before settings, settings before showsSeconds, and module before help, since the
// later ones are built from the earlier.
Services::Services(const QString& folder, bool debugging)
    : dataFolder(QDir(folder).absolutePath()), isDebugging(debugging),
      national(National::of(QLocale::system())), settings(QDir(dataFolder).filePath("tkraall.ini")),
      showsSeconds(readShowsSeconds(settings)), module("tkraz.dll", dataFolder), help(dataFolder, module) {}

Services::~Services() {
    // Null if the notebook has already closed, and then nothing happens. This runs before the
    // members go, so the settings still exist meanwhile.
    delete notebook;
}

Services& services() {
    Q_ASSERT(state);
    return *state;
}

void start(const QString& dataFolder, bool debugging) {
    // Must come first: artwork, reportOnce and LoadModule below all go through services().
    state = std::make_unique<Services>(dataFolder, debugging);
    QApplication::setWindowIcon(artwork("program"));
    reportOnce(state->settings.opening());
    LoadModule();
    if (state->help.load() == ResourceFile::Failure::BadFormat)
        MBox(nullptr, "ok", "e", 0, {}, "Error creating help instance.");
}

void stop() {
    SetPointer("arrow");
    state.reset();
}

QString dataPath(const QString& name) {
    // An absolute name comes back as it is, and an empty one gives the data folder itself.
    return QDir(services().dataFolder).absoluteFilePath(name);
}

Profile& settings() {
    return services().settings;
}

void debug(const QString& text) {
    if (services().isDebugging)
        reportOnce(appendToFile(dataPath("rivlet.dbg"), (text + '\n').toUtf8(), FileAccess::OwnerOnly));
}

void Dialog_Center(QWidget* window) {
    centreOnScreen(*window);
}

void SetPointer(const QString& name) {
    // Dropping the previous override first keeps repeated "wait" calls from stacking up, so one
    // call with another name brings the normal pointer back.
    QApplication::restoreOverrideCursor();
    if (name.toLower() == "wait")
        QApplication::setOverrideCursor(Qt::BusyCursor);
}

const National& national() {
    return services().national;
}

QString Date_GetString(GuiDateTime moment) {
    // The weekday is in English, as in "Mon", whatever the system's language; the date follows the
    // national form.
    return QLocale::c().toString(toDate(moment), u"ddd ") + national().shortDate(moment);
}

QString Time_GetString(GuiDateTime moment) {
    return national().time(moment, services().showsSeconds);
}

QString Notes_GetDateStamp(GuiDateTime moment) {
    return Date_GetString(moment) + ' ' + Time_GetString(moment) + '\n';
}

void TKRA_SaveMainHWND(QObject* receiver) {
    services().mainReceiver = receiver;
}

QObject* TKRA_GetMainHWND() {
    return services().mainReceiver;
}

// sendEvent delivers before it returns, so the event need only live for this call. Without a
// receiver it is dropped.
void tellMain(QEvent&& event) {
    if (QObject* receiver = TKRA_GetMainHWND())
        QCoreApplication::sendEvent(receiver, &event);
}

} // namespace tkraall
