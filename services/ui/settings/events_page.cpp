/*
 * Edits the event types, which are stored at once, and the log settings, which wait in their
 * controls until handIn(). Set and Delete each build a ProfileChanges, and store() commits it,
 * lists the types again and emits typesChanged(). listTypes() refills m_types and the combo box
 * together. showName() works out the icon and the state of both buttons from the name in the entry
 * field, whether typed or picked.
 */
#include "services/ui/settings/events_page.h"

#include "tkraall.h"

#include <QLineEdit>

#include <algorithm>

namespace tkraall {
namespace {

constexpr int kilobyte = 1024;
constexpr QSize iconSize{32, 32};
constexpr QSize iconCell{44, 44};
constexpr QColor iconBackground(205, 205, 205);

} // namespace

EventsPage::EventsPage() : SettingsPage(HELP_SETTINGS_EVENTS) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(makeNameRow());
    layout->addWidget(makeIconList(), 1);
    layout->addWidget(makeLogGroup());
    layout->addLayout(makeButtonRow({m_set, m_delete, makeHelpButton()}));

    // value(0) gives a default entry where no types are stored, so an empty list needs no case of
    // its own.
    listTypes(readEventTypes(settings()).value(0).name);
    connect(m_name, &QComboBox::editTextChanged, this, &EventsPage::showName);
}

void EventsPage::handIn(ChosenSettings& chosen) const {
    chosen.log.bLogToFile = m_log->isChecked();
    // The box counts kilobytes and the setting bytes: its highest value, 1024, is handed in as
    // 1048576.
    chosen.log.lMaxFileSize = m_kilobytes->value() * kilobyte;
}

void EventsPage::showEvent(QShowEvent*) {
    // The scheduler may have added a type meanwhile.
    listTypes(m_name->currentText());
}

QLayout* EventsPage::makeNameRow() {
    m_name->setObjectName("event");
    m_name->setEditable(true);
    // Pressing Enter must not add a name to the list that has not been stored.
    m_name->setInsertPolicy(QComboBox::NoInsert);
    // Completion would turn a new name into a listed one that begins with it.
    m_name->setCompleter(nullptr);
    m_name->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_icon->setAccessibleName("Icon of the event");
    m_icon->setFrameShape(QFrame::StyledPanel);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setFixedSize(iconCell);

    auto* row = new QHBoxLayout;
    row->addWidget(makeCaption("~Event:", m_name));
    row->addWidget(m_name, 1);
    row->addWidget(m_icon);
    return row;
}

QWidget* EventsPage::makeIconList() {
    m_icons->setObjectName("icons");
    m_icons->setAccessibleName("Icons");
    m_icons->setViewMode(QListView::IconMode);
    m_icons->setMovement(QListView::Static);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setIconSize(iconSize);
    m_icons->setGridSize(iconCell);
    // Without text the view's own mark of the selection is hard to see.
    m_icons->setStyleSheet(
        QString("QListView { background: %1; color: black }"
                "QListView::item { padding-top: 3px; border: 2px solid transparent; border-radius: 4px }"
                "QListView::item:selected { background: white; border-color: palette(highlight) }")
            .arg(iconBackground.name()));
    // Row n holds the icon ICON_FIRST + n. setIcon() counts on this, so the items have to stay in
    // this order and without gaps.
    for (int id = ICON_FIRST; id <= ICON_LAST; ++id) {
        auto* item = new QListWidgetItem(m_icons);
        QIcon icon = Icon_GetIcon(id);
        // Gives the selected state the same picture, so that the style does not tint the icon when
        // it is selected.
        icon.addPixmap(icon.pixmap(iconSize), QIcon::Selected);
        item->setIcon(icon);
        item->setSizeHint(iconCell - QSize(2, 2));
        item->setToolTip(iconTitle(id));
        // The items have no text, so a screen reader needs the title from here.
        item->setData(Qt::AccessibleTextRole, iconTitle(id));
    }
    return m_icons;
}

QGroupBox* EventsPage::makeLogGroup() {
    const auto stored = readSettings<LogSettings>(settings());
    m_log->setChecked(stored.bLogToFile);
    // Rounds down to whole kilobytes: 2500 bytes show as 2.
    m_kilobytes->setValue(stored.lMaxFileSize / kilobyte);
    m_kilobytes->setAccelerated(true);
    // The value then changes by steps and not by typing. QSpinBox keeps its entry field as a
    // child, which is how it is found here.
    m_kilobytes->findChild<QLineEdit*>()->setReadOnly(true);
    // The connection below comes after the check box was set, so the first state has to be passed
    // on by hand.
    m_kilobytes->setEnabled(stored.bLogToFile);
    connect(m_log, &QCheckBox::toggled, m_kilobytes, &QWidget::setEnabled);

    auto* group = new QGroupBox;
    group->setAccessibleName("Log");
    auto* row = new QHBoxLayout(group);
    row->addWidget(m_log, 1);
    row->addWidget(makeCaption("~Archive log (in kilobytes):", m_kilobytes));
    row->addWidget(m_kilobytes);
    return group;
}

void EventsPage::listTypes(const QString& name) {
    // Read before the combo box is touched: clearing and filling it can emit editTextChanged, and
    // showName() then already looks in the new list.
    m_types = readEventTypes(settings());
    m_name->clear();
    for (const EventType& type : std::as_const(m_types))
        m_name->addItem(type.name);
    // The first item added to an empty box becomes current by itself. This selects the wanted one,
    // or with -1 none, and the next line puts back a name that is not listed.
    m_name->setCurrentIndex(m_name->findText(name));
    m_name->setEditText(name);
    // Called outright, because during construction editTextChanged is not connected yet.
    showName();
}

// The name must match exactly, including its case. A name that is not listed can be set, which is
// how a new type is made, but not deleted.
void EventsPage::showName() {
    const QString name = m_name->currentText();
    const auto type = std::ranges::find(m_types, name, &EventType::name);
    const bool isListed = type != m_types.end();
    m_icon->setPixmap(isListed ? Icon_GetIcon(type->icon).pixmap(iconSize) : QPixmap());
    m_delete->setEnabled(isListed);
    m_set->setEnabled(!name.isEmpty());
}

void EventsPage::setIcon() {
    const QString name = m_name->currentText();
    const QList<QListWidgetItem*> selected = m_icons->selectedItems();
    if (selected.isEmpty()) {
        MBox(this, "ok", "e", 0, {}, "An icon has not been selected. Event cannot be saved.");
    } else if (!isEventTypeName(name)) {
        MBox(this, "ok", "e", 0, {}, "The name contains a tab character. Event cannot be saved.");
    } else {
        ProfileChanges changes;
        // With the fourth icon selected, row() is 3 and the type gets ICON_FIRST + 3.
        writeEventType(changes, {name, static_cast<qint16>(ICON_FIRST + m_icons->row(selected.first()))});
        store(changes, name);
    }
}

void EventsPage::deleteType() {
    ProfileChanges changes;
    deleteEventType(changes, m_name->currentText());
    // No other name takes its place, so that a double click cannot delete two.
    store(changes, {});
}

void EventsPage::store(const ProfileChanges& changes, const QString& nameAfterwards) {
    // After a failed commit the list and the name typed stay as they are, and no other page is
    // told of a change.
    if (!report(this, settings().commit(changes)))
        return;
    listTypes(nameAfterwards);
    emit typesChanged();
}

} // namespace tkraall
