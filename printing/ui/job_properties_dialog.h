#pragma once

#include "platform/core/spooler.h"

#include <QComboBox>
#include <QDialog>

namespace tkraprnt {

/// Offers what a queue supports of paper size, orientation and two-sided printing. `printer` is what the
/// user knows the queue by.
class JobPropertiesDialog : public QDialog {
    Q_OBJECT

public:
    JobPropertiesDialog(QWidget* owner, const PrintQueue& queue, const QString& printer);

    JobProperties properties() const;

private:
    QList<Paper> m_papers;
    QComboBox* m_paper;
    QComboBox* m_orientation;
    QComboBox* m_sides;
};

} // namespace tkraprnt
