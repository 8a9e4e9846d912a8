#pragma once

#include "scheduler/core/editor/item_draft.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;

namespace tkrapim {

/// The fields of the item editor. It passes each entry to the draft and shows what the draft makes of it;
/// checking and saving are left to the dialog.
class ItemForm : public QWidget {
    Q_OBJECT

public:
    ItemForm(ItemDraft draft, const QList<tkraall::EventType>& types);

    const ItemDraft& draft() const { return m_draft; }
    void setAction(const ItemAction& action) { m_draft.setAction(action); }
    /// Takes "ja" for January. Leaving the field does that too, but a button's mnemonic does not leave it.
    void finishTyping();
    void focusOn(ItemField field);

signals:
    void edited();

private:
    /// A spin box and the number that it shows, which is `offset` more than its value.
    struct Binding {
        QSpinBox* spinBox;
        ItemField field;
        int offset;
    };

    QGroupBox* makeEventGroup(const QList<tkraall::EventType>& types);
    QComboBox* makeTypeList(QList<tkraall::EventType> types);
    QGroupBox* makeDateGroup();
    QGroupBox* makeDurationGroup();
    QGroupBox* makeRepetitionGroup();
    QGroupBox* makeSimpleGroup();
    QGroupBox* makeRecurringDateGroup();
    QGroupBox* makeValidWeekdaysGroup();
    QWidget* makeNeverDueSign();
    QGroupBox* makeRecurringWeekdayGroup();

    QSpinBox* bind(QSpinBox* spinBox, ItemField field, const QString& accessibleName, int offset = 0);
    void showDraft();

    ItemDraft m_draft;
    std::vector<Binding> m_bindings;
    QCheckBox* m_autoUpdate = nullptr;
    /// Sunday to Saturday. Not a QButtonGroup, which would keep Tab and the arrows on the box last focused.
    QList<QCheckBox*> m_weekdays;
    QWidget* m_neverDue = nullptr;
    QGroupBox* m_simpleGroup = nullptr;
    QGroupBox* m_recurringDateGroup = nullptr;
    QGroupBox* m_recurringWeekdayGroup = nullptr;
};

} // namespace tkrapim
