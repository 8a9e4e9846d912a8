#pragma once

#include "platform/core/date_time.h"
#include "platform/ui/face_panel.h"
#include "platform/ui/style_chooser.h"
#include "scheduler/core/clock/clock_setup.h"
#include "scheduler/ui/clock/timepiece_window.h"

namespace tkrapim {

/// The desk clock's window. It shows the date and time and ticks; whoever hears the ticks does the chiming.
class ClockWindow : public TimepieceWindow {
    Q_OBJECT

public:
    ClockWindow();

    /// Reads the settings and follows them. Without `applyPosition` the clock stays where it is.
    void loadSettings(bool applyPosition);
    const ClockSetup& setup() const { return m_setup; }

signals:
    void ticked(GuiDateTime now);

protected:
    void writeState(ProfileChanges& changes) override;

    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void place(bool applyPosition);
    void showColours();
    void Timer_Update(bool withChimes);
    void showMenu(QPoint global);

    ClockSetup m_setup;
    FacePanel* m_face = new FacePanel(this);
    StyleChooser* m_font = new StyleChooser(m_face, StyleChooser::Scope::Font);
    QTimer m_nextTick;
    /// Whether the right button went down for the menu, and not for a drag.
    bool m_wantsMenu = false;
};

} // namespace tkrapim
