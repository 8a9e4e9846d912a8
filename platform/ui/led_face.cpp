#include "platform/ui/led_face.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

inline namespace platform {
namespace {

constexpr std::chrono::milliseconds scrollStep{220};
/// The font's characters are as high as its size. They are laid out at this one and then scaled.
constexpr int cellHeight = 100;
/// Rather than leave the face half empty, a long text is made up to this much narrower.
constexpr double mostSqueeze = 0.55;
constexpr int unlitAlpha = 22;

/// In the font this character has every segment lit.
constexpr QChar allSegments = u'~';
/// Of a still text's blanks and slashes, which so leave more of the face to the digits.
constexpr double separatorWidth = 50;

QFont segmentFont() {
    QFont font("DSEG14 Classic");
    font.setPixelSize(cellHeight);
    font.setBold(true);
    return font;
}

double widthOf(const QString& text) {
    return QFontMetricsF(segmentFont()).horizontalAdvance(text);
}

/// The font's own slash is two short segments, which at the size of a clock read as two specks.
QPolygonF slashAt(double x) {
    return QPolygonF({{2, 92}, {15, 92}, {48, 8}, {35, 8}, {2, 92}}).translated(x, 0);
}

/// A text as outlines, with the dim segments behind it.
struct Lettering {
    /// A text that scrolls moves by whole cells, so each of its blanks and slashes takes one.
    Lettering(const QString& text, bool inWholeCells) {
        lit.setFillRule(Qt::WindingFill);
        unlit.setFillRule(Qt::WindingFill);
        const QFont font = segmentFont();
        for (const char32_t code : text.toUcs4()) {
            const QString character = QString::fromUcs4(&code, 1);
            if (!inWholeCells && (code == ' ' || code == '/')) {
                if (code == '/')
                    lit.addPolygon(slashAt(width));
                width += separatorWidth;
                continue;
            }
            // Colons and points stand between the cells.
            if (code != ':' && code != '.')
                unlit.addText(width, cellHeight, font, allSegments);
            lit.addText(width, cellHeight, font, character);
            width += widthOf(code == ' ' ? allSegments : character);
        }
    }

    QPainterPath lit;
    QPainterPath unlit;
    double width = 0;
};

} // namespace

LedFace::LedFace(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollTimer.setInterval(scrollStep);
    connect(&m_scrollTimer, &QTimer::timeout, this, &LedFace::scrollOn);
}

void LedFace::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    m_scrolledCells = 0;
    setAccessibleDescription(text);
    update();
}

void LedFace::setColours(const QColor& segments, const QColor& background) {
    m_segments = segments;
    m_background = background;
    update();
}

void LedFace::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void LedFace::setScrolling(bool scrolling) {
    m_scrolledCells = 0;
    scrolling ? m_scrollTimer.start() : m_scrollTimer.stop();
    update();
}

QSize LedFace::sizeHint() const {
    return {fontMetrics().height() * 16, fontMetrics().height() * 2};
}

QRectF LedFace::textArea() const {
    const double margin = std::min(height(), width() / 4) / 7.0;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

void LedFace::scrollOn() {
    const double room = textArea().width() * cellHeight / std::max(textArea().height(), 1.0);
    const bool hasRunOut = ++m_scrolledCells * widthOf(allSegments) > room + Lettering(m_text, true).width;
    update();
    if (hasRunOut) {
        m_scrolledCells = 0;
        emit scrollEnded();
    }
}

void LedFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const Lettering lettering(m_text, isScrolling());
    const QRectF area = textArea();
    const double width = lettering.width;
    if (width <= 0 || area.isEmpty())
        return;

    const double fullScale = area.height() / cellHeight;
    const double scaleX = isScrolling() ? fullScale : std::min(fullScale, area.width() / width);
    const double scaleY = std::min(fullScale, scaleX / mostSqueeze);
    const double room = area.width() / scaleX;
    double x = (room - width) / 2;
    if (isScrolling())
        x = room - m_scrolledCells * widthOf(allSegments);
    else if (m_alignment & Qt::AlignLeft)
        x = 0;
    else if (m_alignment & Qt::AlignRight)
        x = room - width;

    QColor unlit = m_segments;
    unlit.setAlpha(unlitAlpha);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.left(), area.center().y() - scaleY * cellHeight / 2);
    painter.scale(scaleX, scaleY);
    painter.translate(x, 0);
    painter.fillPath(lettering.unlit, unlit);
    painter.fillPath(lettering.lit, m_segments);
}

} // namespace platform
