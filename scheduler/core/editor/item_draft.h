#pragma once

#include "scheduler/core/editor/item_action.h"
#include "services/core/event_types.h"

#include <QDateTime>

namespace tkrapim {

/// One of an item's numbers, as in `&_SCHEDULED::sDay`.
using ItemField = qint16 _SCHEDULED::*;

/// Why an item cannot be saved as it is.
struct Objection {
    QString message;
    /// The number to correct, where a single one is to blame.
    ItemField field = nullptr;
};

/// An item while it is being edited, and the rules by which one entry affects the others.
/// Knows no widget and no store: the dialog passes each change on, and then shows shown().
class ItemDraft {
public:
    /// A new item that happens once.
    ItemDraft(QDate day, QTime time);
    /// A stored item, as it is. Only values that the editor has no way to show are replaced.
    ItemDraft(const _SCHEDULED& stored, const QList<tkraall::EventType>& types);

    /// It still holds what was entered for the other kinds of repetition, and its day may not exist.
    const _SCHEDULED& shown() const { return m_item; }

    void setTitle(const QString& title) { m_item.szTitle = title; }
    void setType(const tkraall::EventType& type);
    void setPriority(qint32 rgb) { m_item.lPriority = rgb; }
    void setAutoUpdate(bool isOn);
    void setAction(const ItemAction& action) { action.applyTo(m_item); }
    void setValidWeekday(int weekday, bool isValid) { m_item.sValidWeekdays[weekday] = isValid; }
    /// Sets a number of the date, time, duration or repetition. The initial date and the words of a
    /// recurring date or weekday follow each other.
    void set(ItemField field, int value);

    /// Whether the number counts for the chosen kind of repetition.
    bool isInUse(ItemField field) const;
    bool offersWeekdays() const;
    /// None of its days falls on a valid weekday, so the scan would never fire it.
    bool neverComesDue() const;
    /// An item that repeats every minute or two leaves no time for a countdown in the Event Log.
    bool DLG_Freq_DoEnableLog() const;
    bool hasTitleAndType() const { return !m_item.szTitle.isEmpty() && !m_item.szEvent.isEmpty(); }

    std::optional<Objection> objection() const;
    /// The record to store under this id.
    _SCHEDULED toItem(qint16 sID) const;

private:
    QDate nearestRealDate() const;
    void showDate(QDate date);
    void followDate();

    _SCHEDULED m_item;
    /// The date as the user last set it. The repetition moves the initial date on from here, and not from
    /// where its last change left it, or spinning through a list would push the date years ahead.
    QDate m_earliest;
};

} // namespace tkrapim
