/*
 * Paints a dark glass and lays two labels over it, one for the pending operator and one for the
 * amount, the latter inside a scroll area. setState() sets texts and colours, picks the largest
 * lettering that fits and scrolls to the end that matters. The size given to the constructor fixes
 * the room that the fitting reckons with.
 */
#include "calculator/ui/display.h"

#include "platform/ui/controls.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace tkracalc {
namespace {

constexpr QRgb lit = 0x00FF00;
constexpr QRgb dim = 0x0F7A0F;
constexpr QRgb entering = 0xFFFF00;
constexpr int sideMargin = 10;
constexpr double cornerRadius = 7;

constexpr auto scrollBarStyle =
    "QScrollBar { height: 8px; background: #123012; border-radius: 4px; }"
    "QScrollBar::handle { min-width: 24px; background: #00b000; border-radius: 4px; }"
    "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"
    "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";

// A new palette holds only the two roles set here, so the label goes on taking the others from its
// parent.
void setInk(QLabel* label, QRgb colour) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    label->setPalette(palette);
}

} // namespace

Display::Display(QSize size)
    : m_indicator(makePlainLabel("indicator")), m_amount(makePlainLabel("display")),
      m_scroller(new QScrollArea) {
    setFixedSize(size);
    setAccessibleName("Display");

    QFont signFont = font();
    signFont.setPixelSize(size.height() / 3);
    m_indicator->setFont(signFont);
    m_indicator->setFixedWidth(signFont.pixelSize());
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setAccessibleDescription("Pending operator");
    m_amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_amount->setAccessibleDescription("Amount");

    m_scroller->setWidget(m_amount);
    // Lets a short amount fill the width, so that it stands at the right, while a longer one grows
    // past it and gets the scroll bar.
    m_scroller->setWidgetResizable(true);
    m_scroller->setFrameShape(NoFrame);
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For a display of 364 by 80 the sign takes 80 / 3 = 26 pixels, which leaves 364 - 20 - 26 =
    // 318 for the amount.
    m_scroller->setFixedWidth(size.width() - 2 * sideMargin - signFont.pixelSize());
    m_scroller->horizontalScrollBar()->setStyleSheet(scrollBarStyle);
    m_scroller->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_scroller->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the filling on; a filled label would hide the painted
    // glass.
    m_amount->setAutoFillBackground(false);
    // The bar's range may change only when the layout catches up, after setState() has already
    // scrolled, so this scrolls once more.
    connect(m_scroller->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &Display::scrollIntoView);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(sideMargin, sideMargin / 2, sideMargin, sideMargin / 2);
    row->setSpacing(0);
    row->addWidget(m_indicator);
    row->addWidget(m_scroller);
}

void Display::setState(const QString& amount, Sign pending, bool isEntering) {
    m_indicator->setText(pending == Sign::None ? QString() : QString(toChar(pending)));
    setInk(m_indicator, isEntering ? entering : lit);

    m_amount->setText(amount.isEmpty() ? "0" : amount);
    m_amount->setFont(fontToFit(m_amount->text()));
    setInk(m_amount, amount.isEmpty() ? dim : lit);
    m_showsEnd = isEntering;
    scrollIntoView();
}

// Begins at half the display's height and goes down a pixel at a time to the desktop's size, where
// the scroll bar takes over. A height of 80 and a desktop font of 16 give sizes from 40 to 16. It
// starts from the display's own font each time, so a short amount is large again after a long one.
QFont Display::fontToFit(const QString& text) const {
    const int smallest = fontInfo().pixelSize();
    QFont fitted = font();
    fitted.setPixelSize(std::max(height() / 2, smallest));
    const auto fits = [&] { return QFontMetrics(fitted).size(0, text).width() < m_scroller->maximumWidth(); };
    // No letter is narrower than a pixel, which spares measuring a huge amount again and again.
    if (text.size() > width())
        fitted.setPixelSize(smallest);
    while (fitted.pixelSize() > smallest && !fits())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void Display::scrollIntoView() {
    QScrollBar* bar = m_scroller->horizontalScrollBar();
    bar->setValue(m_showsEnd ? bar->maximum() : bar->minimum());
}

void Display::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixels put a one-pixel line squarely on its pixels. One more is left free at the
    // bottom for the lip, which is drawn first and then covered but for that edge.
    const QRectF glass = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -1.5);
    // The light on the lower lip makes the glass look let into the case.
    painter.setPen(QColor(255, 255, 255, 190));
    painter.drawRoundedRect(glass.translated(0, 1), cornerRadius, cornerRadius);

    QLinearGradient sheen(glass.topLeft(), glass.bottomLeft());
    sheen.setColorAt(0, QColor(0x222822));
    sheen.setColorAt(0.4, Qt::black);
    painter.setPen(QColor(0x505050));
    painter.setBrush(sheen);
    painter.drawRoundedRect(glass, cornerRadius, cornerRadius);
}

} // namespace tkracalc
