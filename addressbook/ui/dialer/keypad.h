#pragma once

#include <QWidget>

class QKeyEvent;

namespace tkrabook {

/// The twelve keys of a telephone. They never take the focus; its window passes the keyboard on to it.
class Keypad : public QWidget {
    Q_OBJECT

public:
    explicit Keypad(QWidget* parent = nullptr);

    /// Whether the keyboard's key stands for one of the twelve: by its digit or sign, by a letter as on a
    /// telephone, or by its place in the number block. That one is then pressed, if the keypad is enabled.
    bool press(const QKeyEvent& event);

signals:
    /// "0" to "9", "*" or "#".
    void pressed(QChar key);
};

} // namespace tkrabook
