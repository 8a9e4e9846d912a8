/*
 * Builds the product box: picture, program name, main version, and a spin box that steps through
 * the component versions. The window is frameless, so the constructor makes it draggable and
 * paintEvent draws the border that the window system would otherwise give.
 */
#include "services/ui/product_information.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/list_spin_box.h"
#include "platform/ui/window_mover.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <qdrawutil.h>

namespace tkraall {
namespace {

constexpr int pictureSize = 96;
constexpr int margin = 24;

// With a version of 2.0, "Calculator" becomes "Calculator (2.0)".
QString component(const QString& title, const QString& name) {
    return QString("%1 (%2)").arg(title, TKRA_GetInfo("version", name));
}

QLabel* makeHeading(const QString& text, const QString& font, const QString& name) {
    QLabel* label = makePlainLabel(name);
    label->setText(text);
    label->setFont(fontFromName(font));
    return label;
}

} // namespace

ProductInformation::ProductInformation(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle("Product Information");
    moveWindowByDragging(this, Qt::LeftButton);
    moveWindowByDragging(this, Qt::RightButton);

    auto* picture = new QLabel;
    picture->setPixmap(artwork("program").pixmap(pictureSize));
    auto* components = new ListSpinBox(
        {component("Tackora notes", "notes"), component("Clock / scheduler", "scheduler"),
         component("Calculator", "calculator"), component("Address Book / Dialer", "dialer")});
    components->setObjectName("components");
    components->setAccessibleName("Components");
    // The entries are there to be stepped through, not typed over. The spin box must have its line
    // edit as a child by now.
    components->findChild<QLineEdit*>()->setReadOnly(true);
    QPushButton* ok = makeOkButton(this, "OK");
    ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    // Holds the dialog at the size its contents ask for, so that the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setHorizontalSpacing(margin);
    // The picture spans the three rows of name, version and components beside it.
    layout->addWidget(picture, 0, 0, 3, 1);
    layout->addWidget(makeHeading(productName, "24.Tms Rmn Bold Italic", "name"), 0, 1);
    layout->addWidget(makeHeading(TKRA_GetInfo("version", "main"), "12.Tms Rmn Bold Italic", "version"), 1,
                      1);
    layout->addWidget(components, 2, 1);
    // Row 3 holds nothing and serves as a gap of at least 12 pixels above the button.
    layout->setRowMinimumHeight(3, margin / 2);
    layout->addLayout(makeButtonRow({ok}), 4, 1);
    // Focus starts on OK instead of the spin box.
    ok->setFocus();
}

void ProductInformation::keyPressEvent(QKeyEvent* event) {
    // QDialog would close on Escape, so that key stops here; the others, such as Return for the
    // default button, go on to it.
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void ProductInformation::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette());
}

void TKRA_ProdInfo(QWidget* owner) {
    openDialog(new ProductInformation(owner));
}

} // namespace tkraall
