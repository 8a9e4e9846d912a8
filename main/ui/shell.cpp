/*
 * Builds the desktop from the stored settings, turns commands, posted events and timer ticks into
 * calls on the notes and applets, and stores the state again on the way out. Menu choices and
 * resumed applets both go through run(), which looks the command up in one table of functions.
 * Events from the applets keep the set of running ones current, and stateChanges() writes that set
 * with the icon's position. Exit tries to save first and may ask, then goes through leave() to
 * shutDown(), which the destructor also calls. Once m_isShutDown is set, commands and events are
 * dropped.
 */
#include "main/ui/shell.h"

#include "main/core/first_start.h"
#include "platform/ui/placement.h"
#include "platform/ui/window_mover.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

namespace tkramain {
namespace {

constexpr std::chrono::seconds tickInterval{15};
// Four ticks of 15 seconds make one minute, so this and tickInterval must change together.
constexpr int ticksPerMinute = 4;

/// The command that opens each applet, in the order in which they are resumed.
constexpr std::pair<Applet, Command> applets[] = {
    {APPLET_CLOCK, CMD_CLOCK},
    {APPLET_SCHEDULER, CMD_SCHEDULER},
    {APPLET_STOPWATCH, CMD_STOPWATCH},
    {APPLET_CALCULATOR, CMD_CALCULATOR},
    {APPLET_ADDRESSBOOK, CMD_ADDRESS_BOOK},
};

// Waits without blocking: it hooks onto the first open box and looks again when that one finishes,
// so a box opened in the meantime is waited for too. With no box open, proceed runs at once,
// inside the caller. If context is destroyed first, proceed is never called.
void whenNoMessageIsLeft(QObject* context, const std::function<void()>& proceed) {
    const QList<QMessageBox*> boxes = openMessageBoxes();
    if (boxes.isEmpty())
        proceed();
    else
        QObject::connect(
            boxes.first(), &QDialog::finished, context,
            [context, proceed] { whenNoMessageIsLeft(context, proceed); }, Qt::QueuedConnection);
}

} // namespace

// The order counts: the options and the state are read before the icon and the applets use them,
// and the command table is filled before resumeApplets() runs commands from it.
Shell::Shell() {
    if (const ProfileChanges changes = startUpChanges(tkraall::settings(), tkraall::dataPath("."));
        !changes.empty())
        tkraall::remember(changes);
    readOptions();
    m_state = readSettings<DesktopState>(tkraall::settings());

    restorePosition(m_icon, m_state.iconPosition.x(), m_state.iconPosition.y());
    showWithoutFocus(m_icon);
    connect(&m_icon, &IconWindow::menuRequested, this, &Shell::showMenu);
    // Queued, so that exit() starts from the event loop and not inside the icon's own handler.
    connect(&m_icon, &IconWindow::closeRequested, this, &Shell::exit, Qt::QueuedConnection);
    addCommands();
    addNoteCommands();

    tkrapim::Scheduler_LoadContainer();
    resumeApplets();
    m_notes.Notes_Load();

    connect(&m_ticker, &Ticker::tick, this, &Shell::tick);
    m_ticker.start(tickInterval);
    tkraall::TKRA_SaveMainHWND(this);
}

// After Exit the work is already done, and shutDown() turns back at its flag.
Shell::~Shell() {
    shutDown();
}

void Shell::addCommands() {
    m_commands[CMD_CLOCK] = tkrapim::Clock_Start;
    m_commands[CMD_STOPWATCH] = tkrapim::StopWatch_Start;
    m_commands[CMD_SETTINGS] = tkraall::TKRA_Settings;
    m_commands[CMD_SCHEDULER] = tkrapim::PIM_Start;
    m_commands[CMD_ADDRESS_BOOK] = tkrabook::Dialer_Start;
    m_commands[CMD_CALCULATOR] = tkracalc::TKRA_Calc;
    m_commands[CMD_EVENT_LOG] = tkrapim::PIM_ShowLog;
    m_commands[CMD_MOVE_ICON] = [this] { beginMove(&m_icon); };
    m_commands[CMD_HELP] = [] { tkraall::showHelp(HELP_CONTENTS); };
    m_commands[CMD_PRODUCT_INFORMATION] = [this] { tkraall::TKRA_ProdInfo(&m_icon); };
    m_commands[CMD_EXIT] = [this] { exit(); };
}

void Shell::addNoteCommands() {
    m_commands[CMD_NEW_NOTE] = [this] { m_notes.Note_New(); };
    for (const Command command : NoteCommands::forAllNotes)
        m_commands[command] = [this, command] { m_noteCommands.runForAll(command); };
    // Only the corner comes from the drop; the other fields of the place keep their defaults.
    connect(&m_icon, &IconWindow::noteDropped, this, [this](QPoint global) {
        const QPoint corner = storedPoint(global);
        m_notes.Note_New({.place = {corner.x(), corner.y()}});
    });
    connect(&m_noteCommands, &NoteCommands::exitChosen, this, &Shell::exit, Qt::QueuedConnection);
}

// A queued menu choice can arrive after the shut-down, when the libraries are closed; the flag
// stops it here. A command without an entry in the table is ignored.
void Shell::run(Command command) {
    if (const auto found = m_commands.find(command); found != m_commands.end() && !m_isShutDown)
        found->second();
}

void Shell::resumeApplets() {
    // The stored set is emptied, not just passed over, or the next stateChanges() would write
    // applets that are not open.
    if (!m_options.sResume)
        m_state.runningApplets.clear();
    for (const auto& [applet, command] : applets) {
        if (m_state.runningApplets.contains(applet))
            run(command);
    }
}

void Shell::readOptions() {
    m_options = readSettings(tkraall::settings(), m_options);
    setStaysOnTop(m_icon, m_options.sFloat);
}

void Shell::customEvent(QEvent* event) {
    // From the shut-down on, an applet that reports its closing no longer changes the set of those
    // to resume.
    if (m_isShutDown)
        return;
    // The type alone decides the cast, so whoever posts one of these events must use the matching
    // class.
    if (event->type() == UM_SETTINGS_CHANGED) {
        applySettings(static_cast<SettingsChangedEvent*>(event)->change);
    } else if (event->type() == UM_APPLY_NOTE_DEFAULTS) {
        m_notes.applyDefaults();
    } else if (event->type() == UM_APPLET_STATE) {
        const auto* state = static_cast<AppletStateEvent*>(event);
        if (state->isOpen)
            m_state.runningApplets.insert(state->applet);
        else
            m_state.runningApplets.remove(state->applet);
    }
}

void Shell::applySettings(SettingsChange change) {
    // If the save fails, the notes stay open and keep their unsaved text.
    if (change == SETTINGS_NOTES_CLOSE && m_notes.Notes_Save())
        m_notes.closeAll();
    if (change == SETTINGS_NOTES_RELOAD)
        m_notes.Notes_Load();
    if (change == SETTINGS_CLOCK_RELOAD) {
        readOptions();
        tkrapim::Clock_LoadSettings(false);
    }
}

void Shell::showMenu(QPoint global) {
    auto* menu = tkraall::PopupMenu::load(MENU_MAIN, &m_icon);
    if (!menu)
        return;
    menu->item(CMD_NOTES_SUBMENU)->setEnabled(m_notes.noteCount() > 0);
    connect(menu, &tkraall::PopupMenu::chosen, this, &Shell::run, Qt::QueuedConnection);
    menu->showAt(global, CMD_NEW_NOTE);
}

void Shell::bringIconForward() {
    if (!m_isShutDown)
        bringForward(m_icon);
}

void Shell::tick() {
    if (m_options.sFloat)
        raiseUnlessMenuIsOpen(m_icon);
    // Counts 1, 2, 3, 0, so the work of the minute first comes 60 seconds after the start, while
    // the icon is raised every 15.
    m_ticks = (m_ticks + 1) % ticksPerMinute;
    if (m_ticks == 0) {
        tkrapim::ScheduledItems_ShowNow();
        m_alarms.Alarms_Check(GuiNow());
        m_notes.saveIfBehind();
    }
}

void Shell::saveState() {
    tkraall::Setup_GEN_OK();
    m_notes.Notes_Save();
    tkraall::remember(stateChanges());
}

// The icon's position is read only now, as m_state does not follow its moves; the running applets
// are already up to date.
ProfileChanges Shell::stateChanges() {
    const StoredRect icon = storedGeometry(m_icon);
    m_state.iconPosition = {icon.x, icon.y};
    ProfileChanges changes;
    m_state.write(changes);
    return changes;
}

// Both saves are tried before anything is closed, so that the user can still choose to stay. If
// either fails, one box names what would be lost, and any answer but Yes leaves the program
// running.
void Shell::exit() {
    // Boxes from before have had their chance. One that the shut-down opens says that a save failed.
    qDeleteAll(openMessageBoxes());
    const Status notesSaved = m_notes.saveQuietly();
    // The applets save into the same file as they close, which is too late to ask.
    const Status settingsSaved = tkraall::settings().commit(stateChanges());
    if (notesSaved && settingsSaved) {
        leave();
        return;
    }
    QStringList losses;
    if (!notesSaved)
        losses +=
            notesSaved.message() + "\n\nIf you exit now, the latest changes to your notes will be lost.";
    if (!settingsSaved) {
        losses += settingsSaved.message() +
                  "\n\nIf you exit now, the calculator's tape and memory, the places of the windows and the "
                  "applets to open at the next start will be lost.";
    }
    tkraall::takeAsTold(settingsSaved);
    tkraall::MBox(nullptr, "yn", "w", 2, {}, losses.join("\n\n") + " Exit anyway?",
                  [this, areNotesLost = !notesSaved](Answer answer) {
                      if (answer != MBID_YES)
                          return;
                      // Done ahead of leave(), whose shutDown() calls Notes_Save() once more.
                      if (areNotesLost)
                          m_notes.closeAll();
                      leave();
                  });
}

void Shell::leave() {
    shutDown();
    // The windows are gone by now, but the event loop must go on until the last box has been read.
    whenNoMessageIsLeft(this, [this] { emit exited(); });
}

void Shell::shutDown() {
    // First, while the notes and the clock can still follow what it has changed.
    tkraall::closeSettings();
    // Tests and sets the flag in one step, so that a call made during the shut-down also turns
    // back.
    if (std::exchange(m_isShutDown, true))
        return;
    m_ticker.stop();
    // The running flags are stored while the applets are still open, so that those are resumed.
    saveState();
    // Undoes the constructor backwards: the notes were loaded last and go first, and the
    // scheduler's container, loaded before the applets, goes after them.
    m_notes.closeAll();
    tkrabook::tkrabook_shutdown();
    tkrapim::tkrapim_shutdown();
    tkracalc::tkracalc_shutdown();
    tkrapim::Scheduler_UnloadContainer();
    m_icon.hide();
}

} // namespace tkramain
