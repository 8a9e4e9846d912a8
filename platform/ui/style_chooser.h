#pragma once

#include "platform/ui/colours.h"

#include <QMenu>

inline namespace platform {

/// How a control shows its text. An empty font or an invalid colour means the desktop's own.
struct TextStyle {
    /// A stored name, such as "10.Helv".
    QString font;
    QColor text;
    QColor background;

    bool operator==(const TextStyle&) const = default;
};

/// Holds a control's style, shows it on the control, and lets the user change it from a context menu.
/// Storing it is left to the control's owner. It lives as long as the control.
class StyleChooser : public QObject {
    Q_OBJECT

public:
    enum class Scope { Font, FontAndColours };

    StyleChooser(QWidget* control, Scope scope);

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);

    /// Adds "Font..." and, within scope, "Text colour..." and "Background colour..." to a menu.
    void addActionsTo(QMenu* menu);
    /// Makes those the control's context menu, below the editing commands if it is a text field.
    void installContextMenu();
    /// What "Font..." does, for a button.
    void chooseFont();

signals:
    /// The user changed the style; setStyle() does not emit it.
    void chosen();

private:
    void chooseColour(QColor TextStyle::*colour, QPalette::ColorRole shownAs, const QString& title);

    QWidget* m_control;
    Scope m_scope;
    TextStyle m_style;
};

} // namespace platform
