#pragma once

#include "main/core/desktop_state.h"
#include "main/ui/applet_libraries.h"
#include "main/ui/icon_window.h"
#include "main/ui/note_commands.h"
#include "platform/core/ticker.h"
#include "resource_ids.h"
#include "services/core/start_options.h"

#include <functional>
#include <map>

namespace tkramain {

/// The running program: it puts the icon and the notes up, resumes the applets, serves the icon's menu and
/// the libraries' messages, starts the work of each minute, and takes it all down again in order. The shared
/// services must have been started, and must outlast it.
class Shell : public QObject {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    void bringIconForward();
    /// Stores what Exit would, and goes on running.
    void saveState();
    /// Saves everything and closes every window, asking nothing. Only the first call does anything.
    void shutDown();

signals:
    /// The user chose Exit; the shut-down is over, and they have read whatever it had to tell.
    void exited();

protected:
    void customEvent(QEvent* event) override;

private:
    void addCommands();
    void addNoteCommands();
    void run(Command command);
    void resumeApplets();
    void readOptions();
    void applySettings(SettingsChange change);
    void showMenu(QPoint global);
    void tick();
    ProfileChanges stateChanges();
    void exit();
    void leave();

    AppletLibraries m_libraries;
    tkraall::StartOptions m_options;
    DesktopState m_state;
    IconWindow m_icon;
    NoteBoard m_notes;
    NoteAlarms m_alarms{m_notes};
    NoteCommands m_noteCommands{m_notes, m_alarms, m_icon};
    std::map<Command, std::function<void()>> m_commands;
    Ticker m_ticker;
    int m_ticks = 0;
    bool m_isShutDown = false;
};

} // namespace tkramain
