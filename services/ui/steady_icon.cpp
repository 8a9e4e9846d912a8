/*
 * Wraps an icon in an engine that answers a request for the selected look with the normal picture
 * plus a light rim, and passes other modes on to the wrapped icon. paint and pixmap both go
 * through scaledPixmap, where the rim is added and the result kept for the next time.
 */
#include "services/ui/steady_icon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>

namespace tkraall {
namespace {

const QColor rimColour(255, 255, 255, 235);

/// One pixel of the screen up to 32 pixels a side, two at 64.
QPixmap withRim(const QPixmap& plain) {
    QImage picture = plain.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal scale = picture.devicePixelRatio();
    // At ratio 1 the painter counts in real pixels, so a shift of 1 moves a copy by exactly one;
    // the true ratio goes back on at the end.
    picture.setDevicePixelRatio(1);
    QImage rimmed(picture.size(), QImage::Format_ARGB32_Premultiplied);
    rimmed.fill(Qt::transparent);
    QPainter painter(&rimmed);
    // 32 pixels a side give 32 / 32 = 1, 64 give 2, and 16 give 0, which is raised to 1.
    const int width = std::max(1, std::min(picture.width(), picture.height()) / 32);
    // Stamps a copy at every shift up to the width, 9 copies for a width of 1 and 25 for 2, which
    // widens the picture's outline.
    for (int dx = -width; dx <= width; ++dx) {
        for (int dy = -width; dy <= width; ++dy)
            painter.drawImage(dx, dy, picture);
    }
    // Keeps the opacity of what has been stamped but replaces its colour, which leaves a plain
    // silhouette for the picture to be drawn on.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(rimmed.rect(), rimColour);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, picture);
    painter.end();
    rimmed.setDevicePixelRatio(scale);
    return QPixmap::fromImage(rimmed);
}

class SteadyIconEngine : public QIconEngine {
public:
    explicit SteadyIconEngine(QIcon icon) : m_icon(std::move(icon)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        // May come out smaller than the rectangle; the picture is then centred, not stretched.
        const QSize side = m_icon.actualSize(rect.size(), plainMode(mode), state);
        QRect place(QPoint(), side);
        place.moveCenter(rect.center());
        painter->drawPixmap(place, scaledPixmap(side, mode, state, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap plain = m_icon.pixmap(size, scale, plainMode(mode), state);
        if (mode != QIcon::Selected)
            return plain;
        const QString key = QString("%1x%2@%3").arg(size.width()).arg(size.height()).arg(scale);
        if (!m_rimmed.contains(key))
            m_rimmed.insert(key, withRim(plain));
        return m_rimmed.value(key);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_icon.actualSize(size, plainMode(mode), state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_icon.availableSizes(plainMode(mode), state);
    }
    QIconEngine* clone() const override { return new SteadyIconEngine(m_icon); }
    QString key() const override { return "SteadyIconEngine"; }
    bool isNull() override { return m_icon.isNull(); }

private:
    static QIcon::Mode plainMode(QIcon::Mode mode) { return mode == QIcon::Selected ? QIcon::Normal : mode; }

    QIcon m_icon;
    QHash<QString, QPixmap> m_rimmed;
};

} // namespace

QIcon steadyIcon(const QIcon& icon) {
    return icon.isNull() ? icon : QIcon(new SteadyIconEngine(icon));
}

} // namespace tkraall
