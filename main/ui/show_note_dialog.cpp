/*
 * Lists the open notes in alphabetical order, shows those the user picks and keeps the dialog's
 * position in the settings. Each row carries its note's number instead of a pointer, so a note
 * that closes in the meantime is found missing when it is looked up. The list is filled once, in
 * the constructor, and does not follow later changes.
 */
#include "main/ui/show_note_dialog.h"

#include "main/core/first_start.h"
#include "platform/ui/controls.h"
#include "platform/ui/placement.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

namespace tkramain {
namespace {

constexpr int noteNumberRole = Qt::UserRole;
/// More than any screen shows. A line can be a hundred times as long, and slow to draw.
constexpr int longestEntry = 500;

} // namespace

ShowNoteDialog::ShowNoteDialog(const NoteBoard& board, QWidget* owner)
    : QDialog(owner), m_board(board), m_list(new QListWidget) {
    setWindowTitle("PM Tackoras - Show Note");
    m_list->setObjectName("notes");
    m_list->setAccessibleName("Notes");
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setSpacing(1);
    fillList();

    QPushButton* ok = makeButton("~OK", "ok");
    QPushButton* cancel = makeCancelButton(this);
    auto* layout = new QVBoxLayout(this);
    // The list was made without a parent; from here on the dialog owns it.
    layout->addWidget(m_list);
    layout->addLayout(makeButtonRow({ok, cancel}));
    ok->setDefault(true);
    ok->setEnabled(false);
    // Sized by the font: with a line height of 16 it is 384 by 288.
    resize(fontMetrics().height() * QSize(24, 18));
    restorePlace();

    connect(m_list, &QListWidget::itemSelectionChanged, ok,
            [this, ok] { ok->setEnabled(!m_list->selectedItems().isEmpty()); });
    // Goes through the button, so that a double click and OK take the same path.
    connect(m_list, &QListWidget::itemDoubleClicked, ok, &QPushButton::click);
    connect(ok, &QPushButton::clicked, this, &ShowNoteDialog::showChosenNotes);
    // This comes after Cancel as well as OK, so the position is kept either way.
    connect(this, &QDialog::finished, this, &ShowNoteDialog::rememberPlace);
}

void ShowNoteDialog::fillList() {
    QList<std::pair<QString, int>> entries;
    for (const OpenNote& open : m_board.notes().list())
        entries.append({listEntry(open.note.text).left(longestEntry), open.number});
    // Case is ignored, and notes whose texts then compare equal, such as "Milk" and "milk", stay
    // in the order of the open notes.
    std::ranges::stable_sort(entries, [](const auto& one, const auto& other) {
        return QString::localeAwareCompare(one.first.toCaseFolded(), other.first.toCaseFolded()) < 0;
    });
    for (const auto& [text, number] : std::as_const(entries))
        (new QListWidgetItem(text, m_list))->setData(noteNumberRole, number);
}

void ShowNoteDialog::showChosenNotes() {
    NoteWindow* last = nullptr;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (!item->isSelected())
            continue;
        NoteWindow* window = m_board.find(item->data(noteNumberRole).toInt());
        // The dialog stays open for another choice. Chosen notes further up have already been
        // shown by then, but none is given the keyboard.
        if (!window) {
            // Deleting the item takes its row out of the list and moves the later rows up, so the
            // loop must not go on.
            delete item;
            tkraall::MBox(this, "ok", "e", 0, {},
                          "Requested note handle is no longer valid. Unable to show.");
            return;
        }
        window->showOnTop();
        last = window;
    }
    // The note shown last takes the keyboard once the list has gone; asked for it while the list is still
    // there, it could lose it again to the list's owner.
    if (last)
        passKeyboardOnClose(*this, *last);
    accept();
}

void ShowNoteDialog::restorePlace() {
    const ProfileSection section = tkraall::settings().section(mainSection);
    qint32 lShowx = 0;
    qint32 lShowy = 0;
    GuiProfileReadData(section, "lShowx", lShowx);
    GuiProfileReadData(section, "lShowy", lShowy);
    // Both values at 0 count as nothing stored, and the dialog then opens at its default position.
    if (lShowx != 0 || lShowy != 0)
        restorePosition(*this, lShowx, lShowy);
}

void ShowNoteDialog::rememberPlace() {
    const StoredRect place = storedGeometry(*this);
    ProfileChanges changes;
    GuiProfileWriteData(changes, mainSection, "lShowx", place.x);
    GuiProfileWriteData(changes, mainSection, "lShowy", place.y);
    tkraall::remember(changes);
}

} // namespace tkramain
