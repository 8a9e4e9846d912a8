#pragma once

#include "services/core/event_types.h"
#include "services/ui/settings/settings_page.h"

#include <QComboBox>
#include <QListWidget>

namespace tkraall {

/// The event types with their icons, which Set and Delete store at once, and the scheduler's log settings.
class EventsPage : public SettingsPage {
    Q_OBJECT

public:
    EventsPage();

    void handIn(ChosenSettings& chosen) const override;

signals:
    void typesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeNameRow();
    QWidget* makeIconList();
    QGroupBox* makeLogGroup();
    /// Reads the types again, and puts that name into the entry field.
    void listTypes(const QString& name);
    void showName();
    void setIcon();
    void deleteType();
    void store(const ProfileChanges& changes, const QString& nameAfterwards);

    QList<EventType> m_types;
    QComboBox* m_name = new QComboBox;
    QLabel* m_icon = makePlainLabel("icon");
    QListWidget* m_icons = new QListWidget;
    QCheckBox* m_log = makeCheckBox("~Log events to file", "log");
    QSpinBox* m_kilobytes = makeSpinBox(0, 1024, "kilobytes");
    QPushButton* m_set = makeAction("~Set", "set", [this] { setIcon(); });
    QPushButton* m_delete = makeAction("~Delete", "delete", [this] { deleteType(); });
};

} // namespace tkraall
