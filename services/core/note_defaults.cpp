/*
 * Loads and stores the look of a new note in section PMNotes. read() and write() walk the same
 * table of numbers and then handle the font, which is a text, on its own.
 */
#include "services/core/note_defaults.h"

namespace tkraall {
namespace {

constexpr auto sectionName = "PMNotes";
// Each key is paired with a pointer to its member, so a further number needs only a line here.
constexpr std::pair<const char*, qint32 NoteDefaults::*> numberKeys[] = {
    {"Foreground", &NoteDefaults::Foreground},
    {"Background", &NoteDefaults::Background},
    {"cx", &NoteDefaults::cx},
    {"cy", &NoteDefaults::cy},
};

} // namespace

void NoteDefaults::read(const Profile& settings) {
    const ProfileSection section = settings.section(sectionName);
    for (const auto& [key, number] : numberKeys)
        GuiProfileReadData(section, key, this->*number);
    GuiProfileReadStrings(section, "Font", Font);
}

void NoteDefaults::write(ProfileChanges& changes) const {
    for (const auto& [key, number] : numberKeys)
        GuiProfileWriteData(changes, sectionName, key, this->*number);
    GuiProfileWriteStrings(changes, sectionName, "Font", Font);
}

} // namespace tkraall
