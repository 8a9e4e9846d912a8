/*
 * Picks the items for the view, by day or by event type, and sorts the copies. Sorting works on
 * small keys made once for each item, and the items are moved only when the order is settled. Both
 * listings return copies, so changing a date in them leaves the store's items alone.
 */
#include "scheduler/core/views/item_list.h"

#include "scheduler/core/views/occurrences.h"
#include "services/core/recurrence.h"

namespace tkrapim {
namespace {

/// Made once for each item, so that comparing is cheap.
struct SortKey {
    QString text;
    int number = 0;
    GuiDateTime due = 0;
    // The place in the unsorted list. As the last criterion it keeps full ties in their old order,
    // which std::sort alone does not promise.
    std::size_t position = 0;

    bool operator<(const SortKey& other) const {
        if (const int order = text.compare(other.text); order != 0)
            return order < 0;
        // Fields that the chosen sorting does not use are equal in all keys, so the comparison
        // falls through to the due time.
        return std::tie(number, due, position) < std::tie(other.number, other.due, other.position);
    }
};

SortKey keyOf(const _SCHEDULED& item, std::size_t position, SortField field) {
    // SortField::Date has no branch below, since the due time alone then decides.
    SortKey key{.text = {}, .due = recurrence::storedOccurrence(item), .position = position};
    if (field == SortField::Type)
        key.number = item.sIcon;
    else if (field == SortField::Item)
        key.text = item.szTitle.toUpper();
    else if (field == SortField::Note)
        key.text = item.szProgNote.toUpper();
    else if (field == SortField::Time)
        key.number = item.sHour * 60 + item.sMinute;
    return key;
}

} // namespace

ItemList Items_ListItems(std::span<const _SCHEDULED> items, QDate day) {
    const QCalendar::YearMonthDay date = QCalendar().partsFromDate(day);
    ItemList list;
    for (const _SCHEDULED& item : items) {
        if (!fallsOn(item, day))
            continue;
        _SCHEDULED& listed = list.emplace_back(item);
        // Only the date is replaced, so a repeating item shows the day asked for instead of its
        // stored one.
        listed.sYear = static_cast<qint16>(date.year);
        listed.sMonth = static_cast<qint16>(date.month);
        listed.sDay = static_cast<qint16>(date.day);
    }
    return list;
}

ItemList Items_ListList(std::span<const _SCHEDULED> items, const QString& type) {
    const bool wantsAll = type == allEventTypes;
    ItemList list;
    std::ranges::copy_if(items, std::back_inserter(list),
                         [&](const _SCHEDULED& item) { return wantsAll || item.szEvent == type; });
    return list;
}

void SortItems(ItemList& items, SortField field) {
    std::vector<SortKey> keys;
    keys.reserve(items.size());
    for (const _SCHEDULED& item : items)
        keys.push_back(keyOf(item, keys.size(), field));
    std::sort(keys.begin(), keys.end());

    ItemList sorted;
    sorted.reserve(items.size());
    // Each position occurs once among the keys, so no item is moved from twice.
    for (const SortKey& key : keys)
        sorted.push_back(std::move(items[key.position]));
    items = std::move(sorted);
}

QString listedDuration(const _SCHEDULED& item) {
    if (item.sHHDuration == 0 && item.sMMDuration == 0)
        return "n/a";
    // The parts are not padded: 1 and 5 give "1:5".
    return QString("%1:%2 min(s).").arg(item.sHHDuration).arg(item.sMMDuration);
}

} // namespace tkrapim
