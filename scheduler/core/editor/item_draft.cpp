/*
 * Holds one item record while it is edited, and keeps its date and the words of its repetition in
 * agreement. A stored item is first brought into the range that the editor can show. After that
 * set() takes each change, and either rewords the repetition to suit the date or moves the date to
 * suit the repetition. The search for a date starts from m_earliest, which later moves only with
 * the date or the kind of repetition. toItem() makes no checks, so objection() has to be asked
 * first.
 */
#include "scheduler/core/editor/item_draft.h"

#include "platform/core/date_texts.h"
#include "scheduler/core/editor/editor_choices.h"
#include "scheduler/core/editor/repetition_days.h"
#include "services/core/recurrence.h"

#include <algorithm>
#include <limits>
#include <span>

namespace tkrapim {
namespace {

constexpr ItemField dateFields[] = {&_SCHEDULED::sYear, &_SCHEDULED::sMonth, &_SCHEDULED::sDay};
constexpr ItemField durationFields[] = {&_SCHEDULED::sHHDuration, &_SCHEDULED::sMMDuration};
constexpr ItemField intervalFields[] = {&_SCHEDULED::sMins, &_SCHEDULED::sHours, &_SCHEDULED::sDays,
                                        &_SCHEDULED::sMonths, &_SCHEDULED::sYears};
constexpr ItemField recurringDateFields[] = {&_SCHEDULED::sDateDate, &_SCHEDULED::sDateMonth};
constexpr ItemField recurringWeekdayFields[] = {&_SCHEDULED::sWeekday, &_SCHEDULED::sWeekmonth,
                                                &_SCHEDULED::sWeekdayNumber};
// In a leap year 29 February is a real date, so a yearly item may have it.
constexpr int anyLeapYear = 2000;

bool isAmong(ItemField field, std::span<const ItemField> fields) {
    return std::ranges::find(fields, field) != fields.end();
}

void keepWithin(qint16& index, const QStringList& texts) {
    // A place beyond the list goes to its nearer end: weekday 9 becomes 6, "Sat". The list must
    // not be empty.
    index = std::clamp<int>(index, 0, texts.size() - 1);
}

void tameRepetition(_SCHEDULED& item) {
    if (item.sOption < REPEAT_ONCE || item.sOption > REPEAT_WEEKDAY)
        item.sOption = REPEAT_ONCE;
    for (const ItemField field : intervalFields)
        item.*field = std::max<qint16>(item.*field, 0);
    item.sDateDate = std::clamp<qint16>(item.sDateDate, 1, 31);
    keepWithin(item.sDateMonth, dateIntervalTexts());
    keepWithin(item.sWeekday, weekdayTexts());
    keepWithin(item.sWeekmonth, weekIntervalTexts());
    keepWithin(item.sWeekdayNumber, weekdayNumberTexts());
    // This has to follow the clamping of sWeekmonth, which decides whether the item counts in
    // months.
    if (!countsInMonths(item))
        item.sWeekdayNumber = 0;
}

/// Types may share an icon, so the icon is only a way to find one that has been renamed.
tkraall::EventType typeOf(const _SCHEDULED& item, const QList<tkraall::EventType>& types) {
    auto found = std::ranges::find(types, item.szEvent, &tkraall::EventType::name);
    // Icon 0 is not searched for. An item that matches neither by name nor by icon keeps its own
    // name and icon.
    if (found == types.end() && item.sIcon != 0)
        found = std::ranges::find(types, item.sIcon, &tkraall::EventType::icon);
    return found == types.end() ? tkraall::EventType{item.szEvent, item.sIcon} : *found;
}

bool intervalIsAtMost(const _SCHEDULED& item, int minutes) {
    return item.sMins <= minutes && item.sHours == 0 && item.sDays == 0 && item.sMonths == 0 &&
           item.sYears == 0;
}

} // namespace

ItemDraft::ItemDraft(QDate day, QTime time) : m_earliest(day) {
    showDate(day);
    m_item.sHour = time.hour();
    m_item.sMinute = time.minute();
    // Dates count from 1, unlike the other repetition fields, which are places in a list.
    m_item.sDateDate = 1;
    std::ranges::fill(m_item.sValidWeekdays, 1);
}

ItemDraft::ItemDraft(const _SCHEDULED& stored, const QList<tkraall::EventType>& types) : m_item(stored) {
    // A stored 31 February comes due in March, and so that is what is shown.
    const GuiDateTime due = recurrence::storedOccurrence(stored);
    // No date before the year 1 is shown. The hour and minute below come from the same occurrence,
    // so that date and time belong together.
    m_earliest = std::max(toDate(due), QDate(1, 1, 1));
    showDate(m_earliest);
    m_item.sHour = GuiHour(due);
    m_item.sMinute = GuiMinute(due);

    for (const ItemField field : durationFields)
        m_item.*field = std::max<qint16>(stored.*field, 0);
    // Every flag becomes exactly 0 or 1, because objection() counts the ones.
    for (qint16& isValid : m_item.sValidWeekdays)
        isValid = isValid != 0;
    // A colour that is not among the ten offered becomes 0, which is none of them.
    if (std::ranges::find(priorityColours, stored.lPriority, &PriorityColour::rgb) == priorityColours.end())
        m_item.lPriority = 0;
    tameRepetition(m_item);
    setType(typeOf(stored, types));
    // Any stored value other than AUTOX_OFF counts as on, and becomes AUTOX_IDLE.
    setAutoUpdate(stored.sAutoX != AUTOX_OFF);
    m_item.sSnooze = 0;
}

void ItemDraft::setType(const tkraall::EventType& type) {
    m_item.szEvent = type.name;
    m_item.sIcon = type.icon;
}

void ItemDraft::setAutoUpdate(bool isOn) {
    m_item.sAutoX = isOn ? AUTOX_IDLE : AUTOX_OFF;
}

void ItemDraft::set(ItemField field, int value) {
    m_item.*field = value;
    // Weekdays can be chosen only for an interval. Any other kind gets all of them back, or a day
    // ruled out earlier would go on counting unseen.
    if (field == &_SCHEDULED::sOption && !offersWeekdays())
        std::ranges::fill(m_item.sValidWeekdays, 1);
    // Counting in months needs a number, so 0 becomes 1; counting in weeks has none. This must be
    // settled before the search for a fitting day below, which reads it.
    if (field == &_SCHEDULED::sWeekmonth)
        m_item.sWeekdayNumber = countsInMonths(m_item) ? std::max<int>(m_item.sWeekdayNumber, 1) : 0;

    // A new date or kind rewords the repetition, and new words move the date. showDate() leaves
    // m_earliest alone: from 15 April, choosing the 31st each month shows 30 April, and then
    // choosing the 20th shows 20 April, not 20 May.
    if (field == &_SCHEDULED::sOption || isAmong(field, dateFields))
        followDate();
    else if (isAmong(field, recurringDateFields) || isAmong(field, recurringWeekdayFields))
        showDate(firstFittingDay(m_item, m_earliest));
}

bool ItemDraft::isInUse(ItemField field) const {
    if (isAmong(field, intervalFields))
        return m_item.sOption == REPEAT_INTERVAL;
    if (isAmong(field, recurringDateFields))
        return m_item.sOption == REPEAT_DATE;
    // Even for a recurring weekday the number counts only in months, so this test comes before the
    // general one.
    if (field == &_SCHEDULED::sWeekdayNumber && !countsInMonths(m_item))
        return false;
    // The date, time and duration are in none of the lists, and so count for every kind.
    return !isAmong(field, recurringWeekdayFields) || m_item.sOption == REPEAT_WEEKDAY;
}

bool ItemDraft::offersWeekdays() const {
    return m_item.sOption == REPEAT_INTERVAL;
}

bool ItemDraft::neverComesDue() const {
    const GuiDateTime first = recurrence::storedOccurrence(m_item);
    return recurrence::firstAllowedOccurrenceFrom(m_item, first) == recurrence::noOccurrence;
}

bool ItemDraft::DLG_Freq_DoEnableLog() const {
    return m_item.sOption != REPEAT_INTERVAL || !intervalIsAtMost(m_item, 2);
}

// Only the first objection found is returned, so the order of the tests decides which one the user
// sees.
std::optional<Objection> ItemDraft::objection() const {
    if (isInUse(&_SCHEDULED::sWeekdayNumber) && m_item.sWeekdayNumber == 0) {
        return Objection{"A valid day-of-month must be selected for non-weekly items.",
                         &_SCHEDULED::sWeekdayNumber};
    }
    if (m_item.sOption == REPEAT_INTERVAL && intervalIsAtMost(m_item, 0))
        return Objection{"A simple frequency has not been selected."};
    if (std::ranges::count(m_item.sValidWeekdays, 1) < 2)
        return Objection{"At least two weekdays must be selected. Unable to create scheduled item."};

    // The draft may hold a day such as 31 February, which set() lets pass while the user is still
    // typing.
    if (!QDate::isValid(m_item.sYear, m_item.sMonth, m_item.sDay)) {
        const QString month = QString("%1 %2").arg(GuiMonthName(m_item.sMonth)).arg(m_item.sYear);
        return Objection{QString("%1 has no %2.").arg(month, ordinal(m_item.sDay)), &_SCHEDULED::sDay};
    }
    // Only a yearly date is tested, so 31 April is refused. A monthly 31st is accepted, as it
    // falls on the last day of a shorter month.
    const int month = m_item.sOption == REPEAT_DATE ? yearlyMonth(m_item) : 0;
    if (month != 0 && !QDate::isValid(anyLeapYear, month, m_item.sDateDate)) {
        return Objection{QString("%1 has no %2.").arg(GuiMonthName(month), ordinal(m_item.sDateDate)),
                         &_SCHEDULED::sDateDate};
    }
    return std::nullopt;
}

_SCHEDULED ItemDraft::toItem(qint16 sID) const {
    _SCHEDULED item = m_item;
    item.sID = sID;
    const auto clearUnused = [&](std::span<const ItemField> fields) {
        // isInUse() looks at the draft and not at the copy, so clearing one field cannot change
        // the answer for the next. The draft keeps its unused entries.
        for (const ItemField field : fields)
            item.*field = isInUse(field) ? item.*field : 0;
    };
    clearUnused(intervalFields);
    clearUnused(recurringDateFields);
    clearUnused(recurringWeekdayFields);
    return item;
}

/// On the way from 15 February to 31 March the user may well pass through 31 February.
QDate ItemDraft::nearestRealDate() const {
    const QDate first(m_item.sYear, m_item.sMonth, 1);
    // For 31 February 2023 this adds 28 - 1 days to the 1st and gives 28 February.
    return first.addDays(std::min<int>(m_item.sDay, first.daysInMonth()) - 1);
}

void ItemDraft::showDate(QDate date) {
    // The field has 16 bits, so a later year stops at 32767 instead of wrapping round.
    m_item.sYear = std::min<int>(date.year(), std::numeric_limits<qint16>::max());
    m_item.sMonth = date.month();
    m_item.sDay = date.day();
}

void ItemDraft::followDate() {
    // Only m_earliest is made real; the day in the item stays as it was entered.
    m_earliest = nearestRealDate();
    describeDay(m_item, m_earliest);
}

} // namespace tkrapim
