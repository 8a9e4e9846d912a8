/*
 * Opens a dialog on a new or a stored item and saves it once its draft passes the checks. The
 * draft lives in the ItemForm, and what is shown or saved is taken from there. Its ItemAction is
 * also kept in the settings while the dialog is open, and is cleared when the dialog finishes. OK
 * leads from accept, which deals with the event type, through checkAndSave to Frequency_Save, and
 * the dialog closes only if the save succeeds.
 */
#include "scheduler/ui/editor/item_editor.h"

#include "platform/ui/controls.h"
#include "platform/ui/windows.h"
#include "scheduler/core/item_store.h"
#include "scheduler/ui/editor/item_form.h"
#include "scheduler/ui/editor/launch_dialog.h"
#include "scheduler/ui/editor/reminder_dialog.h"
#include "services/core/event_types.h"
#include "tkraall.h"

namespace tkrapim {
namespace {

constexpr auto caption = "Schedule Frequency";

// Writes nothing if the settings hold nothing to clear.
void clearTemp() {
    ProfileChanges changes;
    ItemAction::clear(changes, tkraall::settings());
    if (!changes.empty())
        tkraall::remember(changes);
}

/// The dialog around an ItemForm: it opens Note... and Launch..., checks the draft and saves it.
class ItemEditor : public QDialog {
public:
    ItemEditor(QWidget* owner, ItemStore& store, qint16 sID, ItemDraft draft,
               const QList<tkraall::EventType>& types);

    void accept() override;

private:
    const _SCHEDULED& shown() const { return m_form->draft().shown(); }

    QLayout* makeButtons();
    void editNote();
    void editLaunch();
    void setAction(const ItemAction& action);
    void writeTemp() const;
    void checkAndSave();
    Status Frequency_Save();

    ItemStore& m_store;
    // NEW_ITEM_ID while the item is not in the store, which can also come about while the dialog
    // is open.
    qint16 m_id;
    ItemForm* m_form;
    QPushButton* m_ok = nullptr;
};

ItemEditor::ItemEditor(QWidget* owner, ItemStore& store, qint16 sID, ItemDraft draft,
                       const QList<tkraall::EventType>& types)
    : QDialog(owner), m_store(store), m_id(sID), m_form(new ItemForm(std::move(draft), types)) {
    // Qt takes a single "[*]" for the place of a mark of its own.
    setWindowTitle(sID == NEW_ITEM_ID
                       ? caption
                       : QString("%1 - %2").arg(caption, QString(shown().szTitle).replace("[*]", "[*][*]")));
    setWindowIcon(tkraall::artwork("scheduler"));
    tkraall::setHelpPanel(this, HELP_ITEM_EDITOR);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_form);
    layout->addSpacing(layout->spacing());
    layout->addLayout(makeButtons());

    // A scan may delete the item meanwhile, and another one may then get its number. From that moment this
    // is a new item.
    connect(&store, &ItemStore::changed, this, [this] {
        if (!m_store.find(m_id))
            m_id = NEW_ITEM_ID;
    });

    // A new item must not find the action that an earlier editor left in the settings; a stored
    // item puts its own there.
    if (sID == NEW_ITEM_ID)
        clearTemp();
    else
        writeTemp();
    // finished follows Cancel as well as OK, so the action is cleared either way.
    connect(this, &QDialog::finished, this, clearTemp);
}

QLayout* ItemEditor::makeButtons() {
    m_ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this, "Cancel");
    QPushButton* note = makeButton("~Note...", "editNote");
    QPushButton* launch = makeButton("Launc~h...", "editLaunch");
    QPushButton* help = tkraall::makeHelpButton(HELP_ITEM_EDITOR, "Help");
    m_ok->setDefault(true);
    // Set once here, as the connection below acts only from the next edit on.
    m_ok->setEnabled(m_form->draft().hasTitleAndType());
    connect(m_form, &ItemForm::edited, m_ok,
            [ok = m_ok, form = m_form] { ok->setEnabled(form->draft().hasTitleAndType()); });
    connect(note, &QPushButton::clicked, this, &ItemEditor::editNote);
    connect(launch, &QPushButton::clicked, this, &ItemEditor::editLaunch);
    return makeButtonRow({m_ok, cancel, note, launch, help});
}

void ItemEditor::editNote() {
    auto* dialog = new ReminderDialog(this, shown().szProgNote);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Starts from the draft's present action and replaces the note alone, so that what
        // Launch... has set is kept.
        ItemAction action = ItemAction::of(shown());
        action.szProgNote = dialog->note();
        setAction(action);
    });
    openDialog(dialog);
}

void ItemEditor::editLaunch() {
    auto* dialog = new LaunchDialog(this, shown().szTitle, ItemAction::of(shown()));
    connect(dialog, &QDialog::accepted, this, [this, dialog] { setAction(dialog->action()); });
    openDialog(dialog);
}

void ItemEditor::setAction(const ItemAction& action) {
    // Must come before writeTemp, which reads the action back from the form's draft.
    m_form->setAction(action);
    m_ok->setFocus(); // or Enter would open the same dialog again
    writeTemp();
}

void ItemEditor::writeTemp() const {
    ProfileChanges changes;
    ItemAction::of(shown()).write(changes);
    tkraall::remember(changes);
}

void ItemEditor::accept() {
    // Text that is still being typed has to be in the draft before the name is read from it.
    m_form->finishTyping();
    // Read afresh, since the settings can be changed while the editor is open.
    const QString name = shown().szEvent;
    const auto isKnown = [&name](const tkraall::EventType& type) {
        // A type with icon 0 counts as unknown, so the question below offers to add it with
        // ICON_FIRST.
        return type.name == name && type.icon != 0;
    };
    if (std::ranges::any_of(tkraall::readEventTypes(tkraall::settings()), isKnown)) {
        checkAndSave();
        return;
    }
    // Tested before the question, so that nobody is asked to add a name that is then refused.
    if (!tkraall::isEventTypeName(name)) {
        tkraall::MBox(this, "ok", "e", 0, {}, "The name contains a tab character. Event cannot be saved.");
        return;
    }
    // The answer may come after accept has returned, so the name is captured by copy here, and not
    // by reference as in isKnown.
    const auto addType = [this, name](Answer answer) {
        if (answer != MBID_YES)
            return;
        ProfileChanges changes;
        tkraall::writeEventType(changes, {name, ICON_FIRST});
        // The type is committed before the item that names it is saved. If that fails, the item is
        // not saved and the dialog stays open.
        if (tkraall::report(this, tkraall::settings().commit(changes)))
            checkAndSave();
    };
    tkraall::MBox(this, "yn", "q", 0, {}, "Event name does not exist. Add, using first available icon?",
                  addType);
}

void ItemEditor::checkAndSave() {
    if (const std::optional<Objection> objection = m_form->draft().objection()) {
        // The field gets the focus before the message opens, so that the user can correct it once
        // the message is gone.
        m_form->focusOn(objection->field);
        tkraall::MBox(this, "ok", "e", 0, {}, objection->message);
    } else if (tkraall::report(this, Frequency_Save())) {
        // Named in full, since a plain accept() would call the override above and start the checks
        // again.
        QDialog::accept();
    }
}

Status ItemEditor::Frequency_Save() {
    // m_id is read only now, so an item that was deleted while the dialog was open is saved as a
    // new one.
    _SCHEDULED item = m_form->draft().toItem(m_id);
    tkraall::SetPointer("wait");
    Status status = m_store.ScheduledItem_Put(item);
    // Set back whether or not the save succeeded, and before the caller reports a failure.
    tkraall::SetPointer("arrow");
    return status;
}

} // namespace

void Frequency_Create(QWidget* owner, ItemStore& store, QDate day) {
    // An invalid day stands for today; the time is the present one in both cases.
    const ItemDraft draft(day.isValid() ? day : QDate::currentDate(), QTime::currentTime());
    openDialog(
        new ItemEditor(owner, store, NEW_ITEM_ID, draft, tkraall::readEventTypes(tkraall::settings())));
}

void Frequency_Load(QWidget* owner, ItemStore& store, qint16 sID) {
    // It may have gone while its menu was open.
    if (!store.find(sID))
        return;
    // Read once, so that the draft and the form work from the same list.
    const QList<tkraall::EventType> types = tkraall::readEventTypes(tkraall::settings());
    openDialog(new ItemEditor(owner, store, sID, ItemDraft(store.ScheduledItem_Get(sID), types), types));
}

} // namespace tkrapim
