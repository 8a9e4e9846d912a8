#pragma once

#include "platform/core/profile.h"

#include <QTimer>
#include <QWidget>

namespace tkrapim {

/// What the clock and the stopwatch have in common: a small window without a frame, which is dragged with the
/// left button and remembers itself in tkraall.ini. Closing it is left to its owner.
class TimepieceWindow : public QWidget {
    Q_OBJECT

public:
    /// Does nothing if the settings could not be read, since it would put defaults in their place.
    void store();

signals:
    void closeRequested();

protected:
    TimepieceWindow(const QString& title, const QString& artwork);

    ProfileSection readSection(const QString& name);
    virtual void writeState(ProfileChanges& changes) = 0;

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QTimer m_cameToRest;
    bool m_wasReadable = false;
};

} // namespace tkrapim
