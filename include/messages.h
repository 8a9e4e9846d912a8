#pragma once

#include <QEvent>

// What the libraries tell the main program, which they do not know. Send them through tkraall::tellMain().

inline constexpr auto UM_SETTINGS_CHANGED = static_cast<QEvent::Type>(0x1014);
inline constexpr auto UM_APPLET_STATE = static_cast<QEvent::Type>(0x1015);
/// A plain QEvent: give every open note the font and colours that are stored as the defaults.
inline constexpr auto UM_APPLY_NOTE_DEFAULTS = static_cast<QEvent::Type>(0x1016);

enum SettingsChange {
    /// Open the notes again from their file, with the window options as they now are.
    SETTINGS_NOTES_RELOAD = 0,
    /// Save and close all notes.
    SETTINGS_NOTES_CLOSE = 1,
    /// Sent last, whenever the settings have been stored.
    SETTINGS_CLOCK_RELOAD = 2,
};

struct SettingsChangedEvent : QEvent {
    explicit SettingsChangedEvent(SettingsChange change) : QEvent(UM_SETTINGS_CHANGED), change(change) {}

    SettingsChange change;
};

enum Applet {
    APPLET_CLOCK = 0,
    APPLET_CALCULATOR = 1,
    APPLET_SCHEDULER = 2,
    APPLET_ADDRESSBOOK = 3,
    APPLET_STOPWATCH = 4,
};

/// An applet's window has opened or closed.
struct AppletStateEvent : QEvent {
    AppletStateEvent(Applet applet, bool isOpen) : QEvent(UM_APPLET_STATE), applet(applet), isOpen(isOpen) {}

    Applet applet;
    bool isOpen;
};
