#include "platform/ui/led_face.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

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
/// How far a character may reach beyond its cell. A point has no room of its own at all.
constexpr double overhang = 20;
/// Scrolling adds up whole cells, which in floating point may come out a hair beyond the edge.
constexpr double wholeCellSlack = 0.01;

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
QPainterPath narrowSlash() {
    QPainterPath path;
    path.addPolygon(QPolygonF({{2, 92}, {15, 92}, {48, 8}, {35, 8}}));
    return path;
}

/// The font draws brackets as single upright bars, so that "(555) 123" would read "|555| 123". These are
/// curved, as thick as a segment, in the narrow room of a separator.
QPainterPath bracket(QChar character) {
    QPainterPath curve(QPointF(38, 6));
    curve.quadTo(QPointF(4, 50), QPointF(38, 94));
    QPainterPathStroker stroker;
    stroker.setWidth(11);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath path = stroker.createStroke(curve);
    if (character == ')')
        path = QTransform(-1, 0, 0, 1, separatorWidth, 0).map(path);
    return path;
}

bool isBracket(QChar character) {
    return character == '(' || character == ')';
}

QPainterPath outlineOf(QChar character) {
    if (isBracket(character))
        return bracket(character);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, cellHeight, segmentFont(), character);
    return path;
}

/// The room that a character takes. A text that scrolls moves by whole cells, so there is nothing narrow in
/// it.
double advanceOf(QChar character, bool inWholeCells) {
    if (character == ' ' || character == '/' || isBracket(character))
        return inWholeCells ? widthOf(allSegments) : separatorWidth;
    return widthOf(character);
}

double advanceOf(const QString& text, bool inWholeCells) {
    double sum = 0;
    for (const QChar character : text)
        sum += advanceOf(character, inWholeCells);
    return sum;
}

/// One character with the dim segments behind it, and with `overhang` all round.
QImage drawCell(QChar character, bool inWholeCells, QSizeF scale, const QColor& colour) {
    QImage cell(qCeil((advanceOf(character, inWholeCells) + 2 * overhang) * scale.width()),
                qCeil((cellHeight + 2 * overhang) * scale.height()), QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    QPainter painter(&cell);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale.width(), scale.height());
    painter.translate(overhang, overhang);

    const bool isSeparator = !inWholeCells && (character == ' ' || character == '/');
    QColor unlit = colour;
    unlit.setAlpha(unlitAlpha);
    // Colons and points stand between the cells too, and brackets have no segments.
    if (!isSeparator && character != ':' && character != '.' && !isBracket(character))
        painter.fillPath(outlineOf(allSegments), unlit);
    if (inWholeCells && isBracket(character))
        painter.translate((widthOf(allSegments) - separatorWidth) / 2, 0);
    painter.fillPath(isSeparator && character == '/' ? narrowSlash() : outlineOf(character), colour);
    return cell;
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
    followText();
    update();
}

void LedFace::setColours(const QColor& segments, const QColor& background) {
    m_segments = segments;
    m_background = background;
    m_cells.clear();
    update();
}

void LedFace::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment;
    update();
}

void LedFace::setScrolling(bool scrolling) {
    m_isScrolling = scrolling;
    m_scrolledCells = 0;
    followText();
}

void LedFace::setLongTextsMove(bool move) {
    m_longTextsMove = move;
    followText();
}

bool LedFace::isMoving() const {
    if (m_isScrolling)
        return true;
    const QRectF area = textArea();
    // Squeezed any further, the characters would also have to be made lower.
    return m_longTextsMove &&
           advanceOf(m_text, false) * area.height() / cellHeight * mostSqueeze > area.width();
}

void LedFace::followText() {
    if (isMoving() == m_scrollTimer.isActive())
        return;
    m_cells.clear();
    m_scrolledCells = 0;
    isMoving() ? m_scrollTimer.start() : m_scrollTimer.stop();
    update();
}

void LedFace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followText();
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
    const bool hasRunOut = ++m_scrolledCells * widthOf(allSegments) > room + advanceOf(m_text, true);
    update();
    if (hasRunOut) {
        m_scrolledCells = 0;
        if (m_isScrolling)
            emit scrollEnded();
    }
}

void LedFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const QRectF area = textArea();
    const bool isMoving = this->isMoving();
    const double width = advanceOf(m_text, isMoving);
    if (width <= 0 || area.isEmpty())
        return;

    const double fullScale = area.height() / cellHeight;
    const double scaleX = isMoving ? fullScale : std::min(fullScale, area.width() / width);
    const double scaleY = std::min(fullScale, scaleX / mostSqueeze);
    const double room = area.width() / scaleX;
    double x = (room - width) / 2;
    if (isMoving)
        x = room - m_scrolledCells * widthOf(allSegments);
    else if (m_alignment & Qt::AlignLeft)
        x = 0;
    else if (m_alignment & Qt::AlignRight)
        x = room - width;

    // In the screen's own pixels, so that the cells are copied and not resampled.
    const double density = devicePixelRatio();
    const QSizeF scale = QSizeF(scaleX, scaleY) * density;
    const int top = qRound(area.center().y() * density - (cellHeight / 2.0 + overhang) * scale.height());
    for (const QChar character : std::as_const(m_text)) {
        const double advance = advanceOf(character, isMoving);
        // A scrolling text shows a character only once it has come in whole, and until it starts to go out:
        // half of one, cut off by the edge, cannot be read.
        const bool isInside = x >= -wholeCellSlack && x + advance <= room + wholeCellSlack;
        if (!isMoving || isInside) {
            const int left = qRound(area.left() * density + (x - overhang) * scale.width());
            painter.drawImage(QPointF(left, top) / density, cellFor(character, scale));
        }
        x += advance;
    }
}

const QImage& LedFace::cellFor(QChar character, QSizeF scale) {
    if (std::exchange(m_cellScale, scale) != scale)
        m_cells.clear();
    QImage& cell = m_cells[character];
    if (cell.isNull()) {
        cell = drawCell(character, isMoving(), scale, m_segments);
        cell.setDevicePixelRatio(devicePixelRatio());
    }
    return cell;
}

} // namespace platform
