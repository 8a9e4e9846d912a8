#pragma once

#include "main/core/note.h"
#include "platform/core/date_time.h"
#include "platform/core/profile.h"

#include <QSet>

namespace tkramain {

/// A minute as the user gave it. The day may lie beyond the end of the month.
struct AlarmMinute {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};

/// A note that came due with more text than the notes file can hold. It comes back with what fits.
struct CutNote {
    Note note;
    /// The file beside the settings that holds its whole text.
    QString keptAs;
};

/// The notes that wait for a minute: section PMAlarms of tkraall.ini, one note to a minute.
/// A note that comes due is handed out once, but stays stored until its new owner says that it is safe.
class AlarmStore {
public:
    explicit AlarmStore(Profile& settings) : m_settings(settings) {}

    /// Whether a note waits for that minute already.
    Status isTaken(const AlarmMinute& when, bool& taken) const;
    /// Stores all of the note or nothing, in the place of any other for that minute.
    Status Alarm_Store(const Note& note, const AlarmMinute& when);

    /// Hands out the notes whose minute has come. One that was stored incompletely may have no text.
    /// One that is too long for the notes file waits until its whole text is safe in a file of its own, and
    /// is then handed out cut, and listed in `cut` as well.
    Status takeDue(GuiDateTime now, QList<Note>& due, QList<CutNote>& cut);
    /// Deletes those that have been handed out.
    Status forgetTaken();

private:
    Profile& m_settings;
    QSet<QString> m_handedOut;
};

} // namespace tkramain
