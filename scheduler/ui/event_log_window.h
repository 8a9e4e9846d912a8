#pragma once

#include "platform/ui/style_chooser.h"
#include "scheduler/core/event_log.h"
#include "scheduler/core/event_log_settings.h"

#include <QWidget>

class QBoxLayout;
class QPlainTextEdit;
class QPushButton;

namespace tkrapim {

class EventList;

/// Shows the EventLog and takes the user's answers. It lives as long as the program; closing only hides it.
class EventLogWindow : public QWidget {
    Q_OBJECT

public:
    /// It starts hidden.
    explicit EventLogWindow(EventLog& log);

    /// Stores its place, font and colours.
    void saveSettings();

signals:
    void schedulerRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QBoxLayout* makeButtons();
    void restoreSettings();
    /// Tells the user if there is none.
    std::optional<_SCHEDULED> selectedItem(const QString& otherwise);
    void snooze();
    void acknowledge();
    void toggleDetails();

    EventLog& m_log;
    EventLogSettings m_settings;
    EventList* m_list;
    StyleChooser* m_style;
    QPlainTextEdit* m_details;
    QPushButton* m_detailsButton = nullptr;
    int m_firstHeight = 0;
    /// How far the window had to move up to make room for the details.
    int m_liftedBy = 0;
};

} // namespace tkrapim
