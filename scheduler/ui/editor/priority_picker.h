#pragma once

#include <QButtonGroup>
#include <QWidget>

namespace tkrapim {

/// The ten priority colours in a row, of which at most one is chosen.
class PriorityPicker : public QWidget {
    Q_OBJECT

public:
    /// With a colour that is not among the ten, none is chosen.
    explicit PriorityPicker(qint32 rgb);

signals:
    void chosen(qint32 rgb);

private:
    QButtonGroup m_swatches;
};

} // namespace tkrapim
