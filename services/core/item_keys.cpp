/*
 * Translates a scheduled item to and from its section of the profile. forEachKey() is the single
 * list of keys: readItem() and writeItem() each pass it one callback for texts and one for data,
 * so both directions use the same names. itemSectionName() and itemIdOf() do the same for the
 * section's name, and fillEmptyTexts() keeps the blank texts alike on both ways.
 */
#include "services/core/item_keys.h"

#include <QFileInfo>

namespace tkraall {
namespace {

/// The keys in the order in which they are written. Three of them are not spelt like their fields.
void forEachKey(auto& item, const auto& text, const auto& data) {
    text("szTitle", item.szTitle);
    text("szProgNote", item.szProgNote);
    text("szProgParm", item.szProgParm);
    text("szEvent", item.szEvent);
    data("lPriority", item.lPriority);
    data("sObject", item.sObject);
    data("sFullScreen", item.sFullScreen);
    data("sForeground", item.sForeGround);
    data("sNoAutoClose", item.sNoAutoClose);
    data("sMinimized", item.sMinimized);
    data("sIcon", item.sIcon);
    data("sYear", item.sYear);
    data("sMonth", item.sMonth);
    data("sDay", item.sDay);
    data("sHour", item.sHour);
    data("sMinute", item.sMinute);
    data("sOption", item.sOption);
    data("sMins", item.sMins);
    data("sHours", item.sHours);
    data("sDays", item.sDays);
    data("sMonths", item.sMonths);
    data("sYears", item.sYears);
    data("sDateDate", item.sDateDate);
    data("sDateMonth", item.sDateMonth);
    data("sWeekday", item.sWeekday);
    data("sWeekMonth", item.sWeekmonth);
    data("sWeekdayNumber", item.sWeekdayNumber);
    data("sHHDuration", item.sHHDuration);
    data("sMMDuration", item.sMMDuration);
    // This key, like "sForeground" and "sWeekMonth", differs from its field. Correcting the
    // spelling would make values that are already stored unreadable.
    data("chValidWeekdays", item.sValidWeekdays);
    data("sAutoX", item.sAutoX);
    data("sSnooze", item.sSnooze);
}

} // namespace

QString itemSectionName(qint16 sID) {
    return QString::number(sID);
}

std::optional<qint16> itemIdOf(const QString& sectionName) {
    // toShort() gives 0 for text that is no number or does not fit, which the range check rejects.
    // Turning the id back into a name rejects other spellings: "007" reads as 7, but the name of 7
    // is "7".
    const qint16 id = sectionName.toShort();
    if (id < 1 || itemSectionName(id) != sectionName)
        return std::nullopt;
    return id;
}

_SCHEDULED readItem(const ProfileSection& section) {
    _SCHEDULED item;
    // The name is not checked here, and one that is no number gives the id 0. itemIdOf() tells
    // beforehand whether a section is an item's.
    item.sID = section.name().toShort();
    forEachKey(
        item, [&section](const char* key, QString& text) { GuiProfileReadStrings(section, key, text); },
        [&section](const char* key, auto& data) { GuiProfileReadData(section, key, data); });
    fillEmptyTexts(item);
    // A stored 0 cannot be told from a missing key, so it becomes the default as well.
    if (item.lPriority == 0)
        item.lPriority = DEFAULT_PRIORITY;
    return item;
}

void writeItem(ProfileChanges& changes, const _SCHEDULED& item) {
    // The blanks are filled in on a copy, so the caller's item stays as it was.
    _SCHEDULED stored = item;
    fillEmptyTexts(stored);
    const QString section = itemSectionName(item.sID);
    forEachKey(
        stored,
        [&](const char* key, const QString& text) { GuiProfileWriteStrings(changes, section, key, text); },
        [&](const char* key, const auto& data) { GuiProfileWriteData(changes, section, key, data); });
}

void fillEmptyTexts(_SCHEDULED& item) {
    // Only these two texts are filled; an empty title or event stays empty.
    for (QString* text : {&item.szProgNote, &item.szProgParm}) {
        if (text->isEmpty())
            *text = QStringLiteral(" ");
    }
}

bool isLaunchItem(const _SCHEDULED& item) {
    // To Qt, a name that begins with a colon is one of the program's own resources.
    return !item.szProgNote.startsWith(':') && QFileInfo::exists(item.szProgNote);
}

} // namespace tkraall
