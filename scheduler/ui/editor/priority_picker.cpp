/*
 * Shows the priority colours as a row of swatches and reports the chosen one. The button group
 * keeps them exclusive and uses each stored colour as its button's id, so the checked id is the
 * answer itself.
 */
#include "scheduler/ui/editor/priority_picker.h"

#include "platform/ui/style_chooser.h"
#include "scheduler/core/editor/editor_choices.h"

#include <QBoxLayout>
#include <QPainter>
#include <QRadioButton>

namespace tkrapim {
namespace {

/// A radio button in all but its looks, for the keyboard and for screen readers.
class Swatch : public QRadioButton {
public:
    explicit Swatch(const PriorityColour& colour) : m_colour(colourFromStored(colour.rgb)) {
        setObjectName(colour.name);
        setAccessibleName(QString("Priority: %1").arg(colour.name));
        setToolTip(colour.name);
    }

    // A square that grows with the font.
    QSize sizeHint() const override { return QSize(1, 1) * (fontMetrics().height() + 8); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // A radio button normally reacts only on its indicator and text, and a swatch draws neither.
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isChecked() || hasFocus()) {
            const QBrush ring = hasFocus() ? palette().highlight() : palette().windowText();
            // A solid ring marks the chosen swatch; a dotted one has the focus without being
            // chosen.
            painter.setPen(QPen(ring, 2, isChecked() ? Qt::SolidLine : Qt::DotLine));
            // Drawn 1 pixel inside the edge, half the pen's width, so that the ring is not
            // clipped.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
        }
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(m_colour);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5), 2, 2);
    }

private:
    QColor m_colour;
};

} // namespace

PriorityPicker::PriorityPicker(qint32 rgb) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    for (const PriorityColour& colour : priorityColours) {
        auto* swatch = new Swatch(colour);
        row->addWidget(swatch);
        m_swatches.addButton(swatch, colour.rgb);
        // Set before the connection below, so the starting colour is not reported as a choice.
        swatch->setChecked(colour.rgb == rgb);
    }
    connect(&m_swatches, &QButtonGroup::idToggled, this, [this] { emit chosen(m_swatches.checkedId()); });
}

} // namespace tkrapim
