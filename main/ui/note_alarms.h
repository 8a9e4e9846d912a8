#pragma once

#include "main/core/alarm_store.h"
#include "main/ui/note_board.h"
#include "platform/core/tune_player.h"

namespace tkramain {

/// Takes notes off the board until a chosen minute, and puts them back. On its way in either direction a note
/// is stored in its new place before it leaves the old one, so a crash can double it but never lose it.
class NoteAlarms : public QObject {
    Q_OBJECT

public:
    explicit NoteAlarms(NoteBoard& board);

    /// Asks for the minute, and parks the note.
    void Alarm_Set(NoteWindow* window);
    /// Brings back the notes that are due, with two tones.
    void Alarms_Check(GuiDateTime now);

private:
    void parkUnlessDeclined(NoteWindow* window, const AlarmMinute& when);
    void park(NoteWindow* window, const AlarmMinute& when);

    NoteBoard& m_board;
    AlarmStore m_store;
    TunePlayer m_player;
};

} // namespace tkramain
