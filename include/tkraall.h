#pragma once

#include "export.h"
#include "messages.h"
#include "platform/core/national.h"
#include "platform/core/profile.h"
#include "platform/ui/message_box.h"
#include "resource_ids.h"
#include "scheduled.h"
#include "services/core/month_length.h"
#include "services/core/recurrence_exports.h"
#include "services/core/versions.h"
#include "services/ui/message_codes.h"
#include "services/ui/popup_menu.h"

#include <QIcon>

/// The services that every other module uses. For the main thread, except where it says otherwise.
namespace tkraall {

// ---- Start and stop

/// Opens tkraall.ini in the data folder, reads the national settings, and loads resources and help.
TKRA_EXPORT void start(const QString& dataFolder, bool debugging = false);
TKRA_EXPORT void stop();

// ---- Files and settings; for any thread

/// The full path of a file in the data folder. A path that is already full stays as it is.
TKRA_EXPORT QString dataPath(const QString& name);
/// tkraall.ini
TKRA_EXPORT Profile& settings();
/// Adds a line to rivlet.dbg if the program was started with -debug.
TKRA_EXPORT void debug(const QString& text);

// ---- Telling the user

/// Opens a message box and returns at once; showMessage() says how owners and threads are treated.
/// `buttons` is "ok", "okc", "e", "ec", "rc", "ari", "yn" or "ync"; `icon` is "i", "q", "w" or "e"; any other
/// code does not compile. `defaultButton` counts from 1; a null title is "PM Tackoras".
TKRA_EXPORT void MBox(QWidget* owner, MBoxButtons buttons, MBoxIcon icon, int defaultButton,
                      const QString& title, const QString& text, AnswerHandler answered = {});

/// For what the user has just asked for: shows a failure, every time. Returns whether all was well.
TKRA_EXPORT bool report(QWidget* owner, const Status& status);
/// For what the program reads and saves by itself: shows a failure unless the user knows of that trouble
/// already. Pass it the successes too, since they end a trouble. Returns whether all was well. Any thread.
TKRA_EXPORT bool reportOnce(const Status& status);
/// Takes note of a failure that the user has been told of in another way, such as in a question, so that
/// reportOnce() does not tell it again.
TKRA_EXPORT void takeAsTold(const Status& status);
/// Commits to tkraall.ini what is remembered unasked, such as a window's place, through reportOnce().
TKRA_EXPORT bool remember(const ProfileChanges& changes);

// ---- Windows

TKRA_EXPORT void Dialog_Center(QWidget* window);
/// "wait" shows the busy pointer in all windows, until anything else brings the usual ones back.
TKRA_EXPORT void SetPointer(const QString& name);
TKRA_EXPORT void TKRA_ProdInfo(QWidget* owner);

// ---- The settings notebook

/// Opens the notebook, or brings it forward, and returns at once. It is saved when it closes, and the main
/// program is then told what has changed.
TKRA_EXPORT void TKRA_Settings();
/// Saves the notebook if it is open, and leaves it open.
TKRA_EXPORT void Setup_GEN_OK();
/// Saves and closes the notebook if it is open, asking nothing.
TKRA_EXPORT void closeSettings();

// ---- Dates and times in the user's form; for any thread

TKRA_EXPORT const National& national();
/// "Mon 07.03.05"
TKRA_EXPORT QString Date_GetString(GuiDateTime moment = GuiNow());
/// With seconds unless the clock is set to show none.
TKRA_EXPORT QString Time_GetString(GuiDateTime moment = GuiNow());
/// The date, a blank, the time and a line end.
TKRA_EXPORT QString Notes_GetDateStamp(GuiDateTime moment = GuiNow());

// ---- Launching

/// Opens the item's desktop object or starts its program, and returns 0 if that worked and 1 if not.
/// `quiet` keeps a failure from the user, unless it is that the program's folder cannot be entered. A failure
/// leaves the system's reason in `reason`, such as "No such file or directory".
TKRA_EXPORT int OpenObject(const _SCHEDULED& item, bool quiet, QWidget* owner = nullptr,
                           QString* reason = nullptr);

// ---- Resources and help

/// Whether tkraz.dll is at hand. While it is not, every call tries again and tells the user.
TKRA_EXPORT bool LoadModule();
/// tkraz.dll in the data folder if it is there, else the one beside the program.
TKRA_EXPORT QString DLL_GetFullName();
/// An event icon. With id 0 it is the desktop's icon for `file`, or ICON_LAUNCH if there is none.
TKRA_EXPORT QIcon Icon_GetIcon(int id, const QString& file = {});
/// What an event icon shows, such as "Phone call".
TKRA_EXPORT QString iconTitle(int id);
/// One of the program's own pictures in resources/art, such as "calculator". These are always at hand.
TKRA_EXPORT QIcon artwork(const QString& name);

/// Does nothing when there is no help.
TKRA_EXPORT void showHelp(HelpPanel panel);
/// F1 in the widget, or in a child that has no panel of its own, shows that panel.
TKRA_EXPORT void setHelpPanel(QWidget* widget, HelpPanel panel);
TKRA_EXPORT QPushButton* makeHelpButton(HelpPanel panel, const QString& text = "~Help");

// ---- The way back to the main program

TKRA_EXPORT void TKRA_SaveMainHWND(QObject* receiver);
/// Null until the main program has finished starting.
TKRA_EXPORT QObject* TKRA_GetMainHWND();
/// Delivers one of the events of messages.h before it returns, if there is a receiver.
TKRA_EXPORT void tellMain(QEvent&& event);

} // namespace tkraall
