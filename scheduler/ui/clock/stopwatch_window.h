#pragma once

#include "platform/core/ticker.h"
#include "platform/ui/face_panel.h"
#include "scheduler/core/clock/stopwatch_state.h"
#include "scheduler/ui/clock/timepiece_window.h"

#include <QToolButton>

namespace tkrapim {

/// A start and stop button beside the elapsed time. It opens stopped, with the count that it was left with.
class StopwatchWindow : public TimepieceWindow {
public:
    StopwatchWindow();

protected:
    void writeState(ProfileChanges& changes) override;

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildControls();
    void startOrStop();
    void reset();
    void showState();

    StopwatchCount m_count;
    Ticker m_ticker;
    QToolButton* m_button = new QToolButton;
    FacePanel* m_face = new FacePanel;
};

} // namespace tkrapim
