/*
 * Keeps two faces stacked in the same inner rectangle and passes each new text and colour to both,
 * so that switching between them only changes which one is visible. The panel itself paints the
 * rim that the faces leave free, with the background colour that the text face holds for it.
 */
#include "platform/ui/face_panel.h"

#include "platform/ui/led_face.h"

#include <QPainter>

#include <qdrawutil.h>

#include <algorithm>

inline namespace platform {
namespace {

/// A text that is too long is made up to this much narrower before it is made lower as well.
constexpr double mostSqueeze = 0.75;
constexpr int sideMargin = 2;
// The edges must show against any background, black included.
constexpr QColor litEdge(0xE4, 0xE4, 0xE4);
constexpr QColor shadedEdge(0x68, 0x68, 0x68);

} // namespace

class FacePanel::TextFace : public QWidget {
public:
    explicit TextFace(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    QString text;
    QColor colour = Qt::green;
    QColor background = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), background);
        const QFontMetricsF metrics(font(), this);
        // The margins keep the width above zero even for an empty text, which the division below
        // relies on.
        const QSizeF needed(metrics.horizontalAdvance(text) + 2 * sideMargin, metrics.height());
        const double scaleForHeight = std::min(1.0, height() / needed.height());
        // Neither scale exceeds 1, so a short text is not enlarged. One that needs 200 by 20
        // pixels in a face of 120 by 20 gets 0.6 across and 0.6 / 0.75 = 0.8 down; in a face 150
        // wide it would keep its full height.
        const double scaleX = std::min(scaleForHeight, width() / needed.width());
        painter.translate(QRectF(rect()).center());
        painter.scale(scaleX, std::min(scaleForHeight, scaleX / mostSqueeze));
        painter.setPen(colour);
        painter.drawText(QPointF(sideMargin - needed.width() / 2, metrics.ascent() - needed.height() / 2),
                         text);
    }
};

FacePanel::FacePanel(QWidget* parent)
    : QWidget(parent), m_ledFace(new LedFace(this)), m_textFace(new TextFace(this)) {
    // Qt erases nothing beneath an opaque widget, so paintEvent() has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setDigital(false);
}

const QString& FacePanel::text() const {
    return m_textFace->text;
}

void FacePanel::setText(const QString& text) {
    if (text == m_textFace->text)
        return;
    setAccessibleDescription(text);
    m_ledFace->setText(text);
    m_textFace->text = text;
    m_textFace->update();
}

void FacePanel::setDigital(bool isDigital) {
    m_ledFace->setVisible(isDigital);
    m_textFace->setVisible(!isDigital);
}

void FacePanel::setColours(const QColor& text, const QColor& background) {
    m_ledFace->setColours(text, background);
    m_textFace->colour = text;
    m_textFace->background = background;
    m_textFace->update();
    // The rim shows the background too, and updating the faces does not repaint it.
    update();
}

void FacePanel::setElevation(int elevation) {
    // The faces cover everything inside the rim and would hide a thicker edge, so 5 becomes 3 and
    // -5 becomes -3.
    m_elevation = std::clamp(elevation, -rim, rim);
    update();
}

void FacePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_textFace->background);
    QPalette edges;
    edges.setColor(QPalette::Light, litEdge);
    edges.setColor(QPalette::Dark, shadedEdge);
    qDrawShadePanel(&painter, rect(), edges, m_elevation < 0, std::abs(m_elevation));
}

void FacePanel::resizeEvent(QResizeEvent*) {
    const QRect face = rect().adjusted(rim, rim, -rim, -rim);
    m_ledFace->setGeometry(face);
    m_textFace->setGeometry(face);
}

} // namespace platform
