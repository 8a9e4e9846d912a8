/*
 * Shows the names from a phone book and reports the entry that the user picks. Row n of the list
 * stands for m_entries[n], so showAddresses() replaces both together. A double click and Enter
 * both end in chooseSelected(), which emits chosen.
 */
#include "addressbook/ui/dialer/number_list.h"

#include <QKeyEvent>

namespace tkrabook {

NumberList::NumberList(CallLine line) : m_line(line) {
    setObjectName(line == CallLine::Home ? "homeNumbers" : "workNumbers");
    setSelectionMode(ExtendedSelection);
    setTextElideMode(Qt::ElideNone);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumSize(QSize(11, 7) * fontMetrics().height());

    QPalette colours = palette();
    colours.setColor(QPalette::Base, line == CallLine::Home ? QColor(0xCEFAFA) : QColor(0xD2FACA));
    // The backgrounds are fixed light colours, so the text has to be fixed too; a dark desktop
    // theme would otherwise put light text on them.
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    connect(this, &QListWidget::doubleClicked, this, &NumberList::chooseSelected);
}

void NumberList::showAddresses(const QList<_ADDRESSES>& addresses) {
    m_entries = phoneBook(addresses, m_line);
    QStringList names;
    for (const PhoneBookEntry& entry : std::as_const(m_entries))
        names += entry.name;
    clear();
    addItems(names);
}

std::optional<PhoneBookEntry> NumberList::selectedEntry() const {
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    // selectedIndexes() promises no order, hence the search for the lowest row: with rows 5 and 2
    // selected, the entry of row 2 is returned.
    return m_entries[std::ranges::min(selected, {}, &QModelIndex::row).row()];
}

void NumberList::chooseSelected() {
    if (const std::optional<PhoneBookEntry> entry = selectedEntry())
        emit chosen(*entry);
}

// Return and Enter are kept from the base class. The event stays accepted, so it does not travel
// on to the window and set off a default button there.
void NumberList::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    // The keyboard's focus comes to a list without selecting the name it rests on, and in a list of one
    // name no arrow key would select it.
    if (selectedIndexes().isEmpty() && currentIndex().isValid())
        setCurrentIndex(currentIndex());
    chooseSelected();
}

} // namespace tkrabook
