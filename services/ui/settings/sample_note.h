#pragma once

#include "platform/ui/style_chooser.h"

#include <QFrame>

class QSizeGrip;

namespace tkraall {

/// A note that lives inside another window. It is sized by its corner, and styled from its context menu.
class SampleNote : public QFrame {
    Q_OBJECT

public:
    SampleNote();

    StyleChooser& chooser() const { return *m_chooser; }

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    StyleChooser* m_chooser;
    QSizeGrip* m_grip;
};

} // namespace tkraall
