#include "services/core/item_keys.h"

#include <QFileInfo>

namespace tkraall {
namespace {

/// The keys in the order in which they are written. Three of them are not spelt like their fields.
void forEachKey(const auto& text, const auto& data) {
    text("szTitle", &_SCHEDULED::szTitle);
    text("szProgNote", &_SCHEDULED::szProgNote);
    text("szProgParm", &_SCHEDULED::szProgParm);
    text("szEvent", &_SCHEDULED::szEvent);
    data("lPriority", &_SCHEDULED::lPriority);
    data("sObject", &_SCHEDULED::sObject);
    data("sFullScreen", &_SCHEDULED::sFullScreen);
    data("sForeground", &_SCHEDULED::sForeGround);
    data("sNoAutoClose", &_SCHEDULED::sNoAutoClose);
    data("sMinimized", &_SCHEDULED::sMinimized);
    data("sIcon", &_SCHEDULED::sIcon);
    data("sYear", &_SCHEDULED::sYear);
    data("sMonth", &_SCHEDULED::sMonth);
    data("sDay", &_SCHEDULED::sDay);
    data("sHour", &_SCHEDULED::sHour);
    data("sMinute", &_SCHEDULED::sMinute);
    data("sOption", &_SCHEDULED::sOption);
    data("sMins", &_SCHEDULED::sMins);
    data("sHours", &_SCHEDULED::sHours);
    data("sDays", &_SCHEDULED::sDays);
    data("sMonths", &_SCHEDULED::sMonths);
    data("sYears", &_SCHEDULED::sYears);
    data("sDateDate", &_SCHEDULED::sDateDate);
    data("sDateMonth", &_SCHEDULED::sDateMonth);
    data("sWeekday", &_SCHEDULED::sWeekday);
    data("sWeekMonth", &_SCHEDULED::sWeekmonth);
    data("sWeekdayNumber", &_SCHEDULED::sWeekdayNumber);
    data("sHHDuration", &_SCHEDULED::sHHDuration);
    data("sMMDuration", &_SCHEDULED::sMMDuration);
    data("chValidWeekdays", &_SCHEDULED::sValidWeekdays);
    data("sAutoX", &_SCHEDULED::sAutoX);
    data("sSnooze", &_SCHEDULED::sSnooze);
}

} // namespace

QString itemSectionName(qint16 sID) {
    return QString::number(sID);
}

std::optional<qint16> itemIdOf(const QString& sectionName) {
    const qint16 id = sectionName.toShort();
    if (id < 1 || itemSectionName(id) != sectionName)
        return std::nullopt;
    return id;
}

_SCHEDULED readItem(const ProfileSection& section) {
    _SCHEDULED item;
    item.sID = section.name().toShort();
    forEachKey([&](const char* key, auto field) { GuiProfileReadStrings(section, key, item.*field); },
               [&](const char* key, auto field) { GuiProfileReadData(section, key, item.*field); });
    fillEmptyTexts(item);
    if (item.lPriority == 0)
        item.lPriority = DEFAULT_PRIORITY;
    return item;
}

void writeItem(ProfileChanges& changes, const _SCHEDULED& item, const _SCHEDULED* before) {
    _SCHEDULED stored = item;
    fillEmptyTexts(stored);
    const QString section = itemSectionName(item.sID);
    const auto isNeeded = [&](auto field) { return !before || before->*field != stored.*field; };
    forEachKey(
        [&](const char* key, auto field) {
            if (isNeeded(field))
                GuiProfileWriteStrings(changes, section, key, stored.*field);
        },
        [&](const char* key, auto field) {
            if (isNeeded(field))
                GuiProfileWriteData(changes, section, key, stored.*field);
        });
}

void fillEmptyTexts(_SCHEDULED& item) {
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
