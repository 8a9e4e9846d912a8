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

// In the font "~" has every segment lit, and "!" is a blank as wide as a digit.
constexpr QChar allSegments = u'~';
constexpr QChar wideBlank = u'!';

QFont segmentFont() {
    QFont font("DSEG14 Classic");
    font.setPixelSize(cellHeight);
    font.setBold(true);
    return font;
}

double widthOf(const QString& text) {
    return QFontMetricsF(segmentFont()).horizontalAdvance(text);
}

QPainterPath outlineOf(const QString& text, double x) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(x, cellHeight, segmentFont(), text);
    return path;
}

QString withWideBlanks(QString text) {
    return text.replace(' ', wideBlank);
}

/// The dim segments behind a text. Colons and points stand between the cells, and have none.
QString unlitBehind(QString text) {
    for (QChar& character : text) {
        if (character != ':' && character != '.')
            character = allSegments;
    }
    return text;
}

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
    const bool hasRunOut = ++m_scrolledCells * widthOf(allSegments) > room + widthOf(withWideBlanks(m_text));
    update();
    if (hasRunOut) {
        m_scrolledCells = 0;
        emit scrollEnded();
    }
}

void LedFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const QString text = withWideBlanks(m_text);
    const QRectF area = textArea();
    const double width = widthOf(text);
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
    painter.fillPath(outlineOf(unlitBehind(text), x), unlit);
    painter.fillPath(outlineOf(text, x), m_segments);
}

} // namespace platform
