#pragma once

#include <QDialog>

namespace tkrapim {

/// Asks which event type the Scheduled Items view is to list.
class ListEventsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ListEventsDialog(QWidget* owner);

signals:
    /// The name of a type, or allEventTypes.
    void typeChosen(const QString& type);
};

} // namespace tkrapim
