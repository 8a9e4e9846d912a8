/*
 * Runs the settings window, from opening it to storing what was chosen. TKRA_Settings() creates
 * the notebook or brings the open one forward, while closeEvent() and Setup_GEN_OK() both store
 * through save(). There each page puts its values into one ChosenSettings, which is committed as a
 * whole. The rest of the program is told to reload after a successful commit, and not after a
 * failed one.
 */
#include "services/ui/settings/settings_notebook.h"

#include "platform/ui/windows.h"
#include "services/ui/services.h"
#include "services/ui/settings/chime_page.h"
#include "services/ui/settings/clock_page.h"
#include "services/ui/settings/colours_page.h"
#include "services/ui/settings/events_page.h"
#include "services/ui/settings/notes_page.h"
#include "services/ui/settings/side_tabs.h"
#include "services/ui/settings/size_page.h"
#include "services/ui/settings/sounds_page.h"
#include "services/ui/settings/startup_page.h"
#include "tkraall.h"

#include <QCloseEvent>
#include <QScrollArea>

namespace tkraall {
namespace {

/// One that has closed is still there until the event loop deletes it.
SettingsNotebook* openNotebook() {
    SettingsNotebook* notebook = services().notebook;
    // A hidden notebook counts as none, so a new one can be opened while the old one waits to be
    // deleted.
    return notebook && !notebook->isHidden() ? notebook : nullptr;
}

/// Shows the pages whole wherever the screen has room for them, and scrolls them where it has not.
class ShrinkableArea : public QScrollArea {
public:
    explicit ShrinkableArea(QWidget* contents) {
        setFrameShape(NoFrame);
        setWidgetResizable(true);
        setWidget(contents);
    }

    /// Not cut down to a few dozen lines, as a scroll area's usually is.
    QSize sizeHint() const override { return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()); }
};

} // namespace

SettingsNotebook::SettingsNotebook() : m_tabs(new SideTabs) {
    setWindowTitle("PM Tackoras - Settings");
    setFrameControls(*this, FrameControl::SystemMenu | FrameControl::Maximise);
    setWindowIcon(artwork("settings"));
    setAttribute(Qt::WA_DeleteOnClose);
    setHelpPanel(this, HELP_SETTINGS);

    m_tabs->setObjectName("tabs");
    auto* area = new ShrinkableArea(m_tabs);
    (new QVBoxLayout(this))->addWidget(area);
    addPages();
    m_tabs->setFocus();
    // At its full size, which the placement cuts down to the screen where that is smaller.
    ensurePolished();
    resize(sizeHint());
}

// Each widget added to the tabs has to be a SettingsPage, because save() casts them without a
// check.
void SettingsNotebook::addPages() {
    m_tabs->addMajorPage(new StartupPage, artwork("settings"), "Startup");
    m_tabs->addMajorPage(new NotesPage, artwork("program"), "Notes");

    auto* colours = new ColoursPage;
    auto* size = new SizePage;
    // ColoursPage first emits its colours in its constructor, before anything is connected, so the
    // size page is given them directly.
    size->showColours(colours->colours());
    connect(colours, &ColoursPage::coloursChanged, size, &SizePage::showColours);
    m_tabs->addMajorPage(new ClockPage, artwork("clock"), "Clock");
    m_tabs->addMinorPage(colours, "Colours");
    m_tabs->addMinorPage(size, "Size");
    if (ChimePlayer::hasScript(services().dataFolder))
        m_tabs->addMinorPage(new ChimePage, "Chime");

    auto* events = new EventsPage;
    auto* sounds = new SoundsPage;
    // Set and Delete store at once, so the sounds page has to list the types again while the
    // window is open.
    connect(events, &EventsPage::typesChanged, sounds, &SoundsPage::listTypes);
    m_tabs->addMajorPage(events, artwork("scheduler"), "Events");
    m_tabs->addMinorPage(sounds, "Sounds");
}

Status SettingsNotebook::save() {
    ChosenSettings chosen;
    for (int index = 0; index < m_tabs->count(); ++index)
        static_cast<const SettingsPage*>(m_tabs->widget(index))->handIn(chosen);
    // Read before the commit, which replaces these values. They are what the chosen ones are
    // compared with below.
    const auto before = readSettings(settings(), StartOptions::allOff());

    Status status = settings().commit(chosen.changes());
    // Returns before anything is announced, so the running program keeps its present settings when
    // they could not be stored.
    if (!status)
        return status;

    services().showsSeconds = chosen.clockDisplay.bShowSeconds;
    if (chosen.applyToExistingNotes)
        tellMain(QEvent(UM_APPLY_NOTE_DEFAULTS));
    if (chosen.changesNoteWindows(before)) {
        tellMain(SettingsChangedEvent(SETTINGS_NOTES_CLOSE));
        tellMain(SettingsChangedEvent(SETTINGS_NOTES_RELOAD));
    }
    // Sent after each successful save, whether or not the clock's settings have changed.
    tellMain(SettingsChangedEvent(SETTINGS_CLOCK_RELOAD));
    return status;
}

// A close event starts out accepted, so returning after a successful save lets the window close
// and be deleted.
void SettingsNotebook::closeEvent(QCloseEvent* event) {
    const Status status = save();
    if (status)
        return;
    // Refused before the question is asked, so the window and its choices remain unless the answer
    // is Yes.
    event->ignore();
    MBox(this, "yn", "e", 2, {}, status.message() + "\n\nClose the settings and lose the changes?",
         [this](Answer answer) {
             if (answer == MBID_YES) {
                 // Calling close() here would run closeEvent() and try to save again. Hiding also
                 // makes openNotebook() pass over this one at once.
                 hide();
                 deleteLater();
             }
         });
}

void TKRA_Settings() {
    if (!openNotebook()) {
        // Settings that cannot be read would show as empty, and be stored so.
        Status status;
        settings().section(clockSection, &status);
        if (!report(nullptr, status))
            return;
        services().notebook = new SettingsNotebook;
        Dialog_Center(services().notebook);
    }
    // A notebook that was already open comes here directly, with the choices made in it untouched.
    bringForward(*services().notebook);
}

// Stores the choices of an open notebook and leaves it open. Without one it does nothing.
void Setup_GEN_OK() {
    if (SettingsNotebook* notebook = openNotebook())
        report(nullptr, notebook->save());
}

void closeSettings() {
    Setup_GEN_OK();
    // Deleting the notebook does not run its closeEvent(), so there is no second save and no
    // question.
    delete services().notebook;
}

} // namespace tkraall
