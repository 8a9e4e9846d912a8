/*
 * Lets the user restyle a control through font and colour dialogs reached from a menu. A dialog
 * reports an accepted pick by signal; the pick is merged into the stored style, applied by
 * setStyle() and only then announced with chosen(), so a listener already reads the new style. A
 * cancelled dialog changes nothing.
 */
#include "platform/ui/style_chooser.h"

#include "platform/ui/controls.h"
#include "platform/ui/fonts.h"
#include "platform/ui/windows.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

inline namespace platform {
namespace {

// The caller owns the menu in each case and has to see to its deletion.
QMenu* editingMenuOf(QWidget* control) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->createStandardContextMenu();
    if (auto* field = qobject_cast<QPlainTextEdit*>(control))
        return field->createStandardContextMenu();
    return new QMenu(control);
}

} // namespace

StyleChooser::StyleChooser(QWidget* control, Scope scope)
    : QObject(control), m_control(control), m_scope(scope) {}

void StyleChooser::setStyle(const TextStyle& style) {
    m_style = style;
    // A default QFont has no attribute set, so an empty name takes back an earlier choice and lets
    // the control inherit its font again.
    m_control->setFont(style.font.isEmpty() ? QFont() : fontFromName(style.font));
    if (m_scope == Scope::Font)
        return;

    // Starting from a fresh palette, not the control's own, drops colours set earlier; roles left
    // unset follow the desktop again.
    QPalette palette;
    if (style.text.isValid()) {
        // Entry fields draw with Text and Base, plain widgets such as labels with WindowText and
        // Window, so both pairs are set.
        palette.setColor(QPalette::Text, style.text);
        palette.setColor(QPalette::WindowText, style.text);
    }
    if (style.background.isValid()) {
        palette.setColor(QPalette::Base, style.background);
        palette.setColor(QPalette::Window, style.background);
    }
    m_control->setPalette(palette);
}

void StyleChooser::addActionsTo(QMenu* menu) {
    menu->addAction(mnemonic("~Font..."), this, &StyleChooser::chooseFont);
    if (m_scope == Scope::Font)
        return;
    menu->addAction(mnemonic("Te~xt colour..."), this,
                    [this] { chooseColour(&TextStyle::text, QPalette::Text, "Text Colour"); });
    menu->addAction(mnemonic("~Background colour..."), this,
                    [this] { chooseColour(&TextStyle::background, QPalette::Base, "Background Colour"); });
}

void StyleChooser::installContextMenu() {
    m_control->setContextMenuPolicy(Qt::CustomContextMenu);
    // To be called once for a control: a second connection would open a second menu at each
    // request.
    connect(m_control, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        QMenu* menu = editingMenuOf(m_control);
        // popup() returns while the menu is still open, so the menu has to free itself on closing.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        addActionsTo(menu);
        menu->popup(m_control->mapToGlobal(position));
    });
}

void StyleChooser::chooseFont() {
    // The dialog lists real families, and would not find an alias such as Helvetica among them.
    QFont current = m_control->font();
    current.setFamily(QFontInfo(current).family());
    auto* dialog = new QFontDialog(current, m_control->window());
    dialog->setWindowTitle("Font");
    connect(dialog, &QFontDialog::fontSelected, this, [this](const QFont& font) {
        // The font goes through its stored name and back, so the control shows what a later
        // setStyle() with that name will show.
        setStyle({nameOfFont(font), m_style.text, m_style.background});
        emit chosen();
    });
    openDialog(dialog);
}

void StyleChooser::chooseColour(QColor TextStyle::*colour, QPalette::ColorRole shownAs,
                                const QString& title) {
    // Starts from the colour on screen, which is valid even where the style holds none.
    auto* dialog = new QColorDialog(m_control->palette().color(shownAs), m_control->window());
    dialog->setWindowTitle(title);
    connect(dialog, &QColorDialog::colorSelected, this, [this, colour](const QColor& picked) {
        // Copied when the pick arrives, not when the dialog opens, so that changes made to the
        // style meanwhile are kept.
        TextStyle style = m_style;
        style.*colour = picked;
        setStyle(style);
        emit chosen();
    });
    openDialog(dialog);
}

} // namespace platform
