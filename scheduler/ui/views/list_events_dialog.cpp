/*
 * Offers the event types from the settings and emits the text of the chosen row. OK is the single
 * way to a choice, and a double click takes it too.
 */
#include "scheduler/ui/views/list_events_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/event_hook.h"
#include "scheduler/core/views/item_list.h"
#include "services/core/event_types.h"
#include "tkraall.h"

#include <QListWidget>

namespace tkrapim {
namespace {

QListWidget* makeTypeList() {
    auto* list = new QListWidget;
    list->setObjectName("types");
    list->setAccessibleName("Event types");
    list->setIconSize(QSize(1, 1) * (list->fontMetrics().height() + 8));
    // With the focus Qt would mark the first row without selecting it, and Down would then pass over it.
    hookEvent(list, QEvent::FocusIn, [](QEvent*) { return true; });
    const QList<tkraall::EventType> types = tkraall::readEventTypes(tkraall::settings());
    // The row for all types appears only if there is at least one type; otherwise the list stays
    // empty and OK can never be enabled.
    if (!types.isEmpty())
        list->addItem(new QListWidgetItem(tkraall::artwork("scheduled-items"), allEventTypes));
    for (const tkraall::EventType& type : types)
        list->addItem(new QListWidgetItem(tkraall::Icon_GetIcon(type.icon), type.name));
    return list;
}

} // namespace

ListEventsDialog::ListEventsDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle("List Events");
    QListWidget* list = makeTypeList();
    QPushButton* ok = makeButton("~OK", "ok");
    QPushButton* cancel = makeCancelButton(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addLayout(makeButtonRow({ok, cancel}));
    ok->setDefault(true);
    ok->setEnabled(false);

    connect(list, &QListWidget::itemSelectionChanged, this,
            [list, ok] { ok->setEnabled(!list->selectedItems().isEmpty()); });
    // Goes through the button, so a double click does nothing while OK is disabled and otherwise
    // runs the same code.
    connect(list, &QListWidget::itemDoubleClicked, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, [this, list] {
        accept();
        // Taking the first entry needs a selection, which holds here because OK is enabled only
        // with one. The dialog has already been accepted when receivers hear of the type.
        emit typeChosen(list->selectedItems().constFirst()->text());
    });
}

} // namespace tkrapim
