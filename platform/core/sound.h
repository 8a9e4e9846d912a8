#pragma once

#include <QList>

#include <stop_token>

inline namespace platform {

struct Tone {
    int hertz = 0;
    int milliseconds = 0;
};

/// Plays sine tones one after the other through the desktop's sound server, and returns when they have
/// sounded or `stop` is raised. A frequency that cannot be played, such as 0, is a rest.
/// Without a sound server it returns at once. Windows use a TunePlayer, which does not wait.
void GuiSound(const QList<Tone>& tones, std::stop_token stop = {});

} // namespace platform
