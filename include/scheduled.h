#pragma once

#include <QString>

#include <array>

/// The values of _SCHEDULED::sOption.
enum Repetition : qint16 {
    REPEAT_ONCE = 0,
    REPEAT_INTERVAL = 1,
    REPEAT_DATE = 2,
    REPEAT_WEEKDAY = 3,
};

/// The special values of _SCHEDULED::sAutoX. One above 0 is the number of minutes until a reminder expires.
enum AutoExpiry : qint16 {
    AUTOX_IDLE = 0,
    /// Just expired, or snoozing.
    AUTOX_AWAITING = -1,
    /// Auto-update is off: the item is acknowledged as soon as it comes due.
    AUTOX_OFF = -2,
};

/// The sID of an item that has not been stored yet.
inline constexpr qint16 NEW_ITEM_ID = -1;
/// Red; what a stored priority of 0 stands for.
inline constexpr qint32 DEFAULT_PRIORITY = 0xFF0000;
/// sDateMonth below this is "every (sDateMonth + 1) months"; from here on it is yearly, January first.
inline constexpr qint16 DATE_MONTH_FIRST_YEARLY = 11;
/// sWeekmonth below this is "every (sWeekmonth + 1) weeks"; from here on, every 1, 2, 3 ... months.
inline constexpr qint16 WEEK_MONTH_FIRST_MONTHLY = 4;
/// The sWeekdayNumber of the last such weekday in a month.
inline constexpr qint16 WEEKDAY_NUMBER_LAST = 5;

/// A reminder to show, or a program or desktop object to start, once or repeatedly. It holds only its next
/// occurrence. Items also come from outside the editor, so any field may hold any value.
struct _SCHEDULED { // NOLINT(bugprone-reserved-identifier)
    qint16 sID = 0;
    QString szTitle;
    /// The reminder's text, or the path of what is launched. " " in a stored item that has none.
    QString szProgNote;
    /// " " in a stored item that has none.
    QString szProgParm;
    /// The event type, which gives the tune.
    QString szEvent;
    /// 0x00RRGGBB
    qint32 lPriority = 0;

    /// szProgNote is opened by the desktop instead of being run.
    qint16 sObject = 0;
    qint16 sFullScreen = 0;
    qint16 sForeGround = 0;
    /// Kept, but without effect.
    qint16 sNoAutoClose = 0;
    qint16 sMinimized = 0;
    /// 0 for a launch item, which shows its file's icon.
    qint16 sIcon = 0;

    // The next occurrence
    qint16 sYear = 0;
    qint16 sMonth = 0;
    qint16 sDay = 0;
    qint16 sHour = 0;
    qint16 sMinute = 0;

    qint16 sOption = REPEAT_ONCE;

    // REPEAT_INTERVAL
    qint16 sMins = 0;
    qint16 sHours = 0;
    qint16 sDays = 0;
    qint16 sMonths = 0;
    qint16 sYears = 0;

    // REPEAT_DATE
    qint16 sDateDate = 0;
    qint16 sDateMonth = 0;

    // REPEAT_WEEKDAY
    /// 0 is Sunday.
    qint16 sWeekday = 0;
    qint16 sWeekmonth = 0;
    /// 1 for the first such weekday of the month; 0 with the weekly steps.
    qint16 sWeekdayNumber = 0;

    qint16 sHHDuration = 0;
    qint16 sMMDuration = 0;
    /// 1 for each weekday on which the item may fire, Sunday first.
    std::array<qint16, 7> sValidWeekdays{};

    qint16 sAutoX = AUTOX_IDLE;
    /// Minutes left of a snooze.
    qint16 sSnooze = 0;
    /// 1 makes storing this record remove the item.
    qint16 Deleted = 0;

    bool operator==(const _SCHEDULED&) const = default;
};
