#pragma once

#include "tests/rig/qt_values.h"
#include "tests/rig/wait.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTest>

#include <stdexcept>

// Finding and working this process's windows as a user would. What is not found fails the test by throwing.
namespace rig {

template <typename Widget = QWidget>
Widget* child(const QWidget* window, const QString& name) {
    auto* found = window->findChild<Widget*>(name);
    if (!found)
        throw std::runtime_error("no widget named " + name.toStdString());
    return found;
}

/// The visible window with that title, or null.
QWidget* findWindow(const QString& title);
QWidget* waitForWindow(const QString& title);
QMenu* waitForMenu();

void click(const QWidget* window, const QString& buttonName);
/// Clicks through the open menu by its texts, without mnemonics and keys: choose({"Notes", "Show all"}).
void choose(const QStringList& path);

/// The texts of the message boxes that are open.
QStringList messages();
/// Waits for a message box, clicks the button with that text, and returns what the box said.
QString answerMessage(const QString& button = "OK");

/// Deletes the windows that a test has left behind, message boxes among them.
void deleteStrayDialogs();

} // namespace rig
