#pragma once

#include "platform/core/national.h"
#include "platform/core/profile.h"
#include "platform/ui/empty_clipboard.h"
#include "services/core/help_library.h"
#include "services/core/trouble_log.h"

#include <QDir>
#include <QHash>
#include <QIcon>
#include <QPointer>

#include <atomic>

namespace tkraall {

class HelpViewer;
class SettingsNotebook;

/// All that the library keeps between start() and stop().
struct Services {
    Services(const QString& folder, bool debugging);
    ~Services();

    const QString dataFolder;
    const bool isDebugging;
    const National national;
    Profile settings;
    TroubleLog troubles;
    /// PMClock's bShowSeconds, which every time text follows.
    std::atomic<bool> showsSeconds = true;

    ResourceFile module;
    QHash<int, QIcon> eventIcons;
    /// Kept, since each new QIcon of a picture would be drawn and cached again.
    QHash<QString, QIcon> artwork;
    HelpLibrary help;
    std::unique_ptr<HelpViewer> helpViewer;

    /// It deletes itself when it closes.
    QPointer<SettingsNotebook> notebook;

    QPointer<QObject> mainReceiver;

    EmptyClipboardGuard emptyClipboardGuard;
};

Services& services();

} // namespace tkraall
