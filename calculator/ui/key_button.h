#pragma once

#include <QPushButton>
#include <QTimer>

namespace tkracalc {

/// A key of the keypad. It draws itself, since desktop styles do not reliably colour a button.
class KeyButton : public QPushButton {
public:
    /// An invalid colour means the desktop's own.
    struct Look {
        QColor text;
        QColor face;
        /// The size of the caption, as a multiple of the desktop's font.
        double scale = 1;
    };

    KeyButton(const QString& caption, const Look& look);

    /// Clicks it at once, and shows it pressed for a moment. animateClick() would delay the click and
    /// swallow a repeat, which turns a quickly typed 100 into 10.
    void strike();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
    QTimer m_struck;
};

} // namespace tkracalc
