#include "platform/ui/type_ahead.h"

#include <QApplication>

#include <algorithm>

inline namespace platform {

TypeAhead::TypeAhead(QWidget* window) : QObject(window), m_window(window) {}

TypeAhead::~TypeAhead() {
    if (m_isHolding)
        qApp->removeEventFilter(this);
}

void TypeAhead::hold() {
    if (m_isHolding)
        return;
    m_isHolding = true;
    // On the application, because a mnemonic such as Alt+A is looked up before its key reaches a widget.
    qApp->installEventFilter(this);
}

void TypeAhead::release() {
    if (!m_isHolding)
        return;
    // An Alt key answers only in the active window, and the focus moves there only then; so keys that were
    // typed while it was active wait until it is again, and those typed meanwhile join them.
    m_isWaitingForWindow = m_window != nullptr && !m_window->isActiveWindow();
    if (m_isWaitingForWindow)
        return;
    qApp->removeEventFilter(this);
    m_isHolding = false;
    // A key that is sent, not typed, is first offered to the shortcuts, so mnemonics answer as they would.
    for (std::unique_ptr<QKeyEvent>& key : std::exchange(m_keys, {})) {
        // Once a message or a dialog of its own has come up, the rest was not meant for the window. Which
        // window is active is not asked: that follows the window manager, later on a busy machine.
        if (m_window == nullptr || hasWindowInFront())
            break;
        QApplication::sendEvent(
            m_window->focusWidget() != nullptr ? m_window->focusWidget() : m_window.data(), key.get());
    }
}

bool TypeAhead::hasWindowInFront() const {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::ranges::any_of(windows, [this](const QWidget* window) {
        return window->isVisible() && window->parentWidget() != nullptr &&
               window->parentWidget()->window() == m_window;
    });
}

void TypeAhead::discard() {
    m_keys.clear();
    m_isWaitingForWindow = false;
    if (m_isHolding) {
        qApp->removeEventFilter(this);
        m_isHolding = false;
    }
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && m_isWaitingForWindow && watched == m_window.data()) {
        // After the activation has given the window its focus.
        QMetaObject::invokeMethod(this, &TypeAhead::release, Qt::QueuedConnection);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || m_window == nullptr || widget->window() != m_window)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape)
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Taken by the widget, so that no shortcut answers now; the key itself follows.
        event->accept();
        return true;
    }
    // Made anew rather than copied, so that it is not taken for one that came from the keyboard.
    if (type == QEvent::KeyPress) {
        m_keys.push_back(std::make_unique<QKeyEvent>(
            QEvent::KeyPress, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count()));
    }
    return true;
}

} // namespace platform
