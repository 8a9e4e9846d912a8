#pragma once

#include "calculator/core/engine.h"
#include "calculator/ui/keys.h"

#include <QWidget>

#include <map>

class QGridLayout;
class QLabel;

namespace tkracalc {

class Display;
class KeyButton;

/// The face of the calculator: display, keys and memory lamp. It reports what is pressed, with the mouse or
/// on the keyboard, and shows an engine's state.
class Keypad : public QWidget {
    Q_OBJECT

public:
    /// `separator` is the national one, which the keyboard may use beside ".".
    explicit Keypad(QString separator);

    void showState(const Engine& engine);
    /// Presses a key as a finger would.
    void strike(Key key);
    /// From now on typing presses keys.
    void takeKeyboard();

signals:
    void pressed(Key key);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void addKeys(QGridLayout* grid);

    QString m_separator;
    Display* m_display;
    QLabel* m_memoryLamp;
    std::map<Key, KeyButton*> m_buttons;
};

} // namespace tkracalc
