/*
 * Filters the events of the whole application: for a key press or mouse release that would paste
 * into a text box, it looks at the clipboard concerned, and swallows the event if that has no
 * formats.
 */
#include "platform/ui/empty_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

inline namespace platform {
namespace {

bool isTextBox(const QObject* object) {
    return qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object);
}

/// Which clipboard the event would paste from, if any.
std::optional<QClipboard::Mode> pasteOf(const QObject* watched, const QEvent* event) {
    if (event->type() == QEvent::KeyPress && isTextBox(watched) &&
        static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return QClipboard::Clipboard;
    // The middle button is seen by the box's viewport.
    if (event->type() == QEvent::MouseButtonRelease && watched->parent() && isTextBox(watched->parent()) &&
        static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return QClipboard::Selection;
    return std::nullopt;
}

} // namespace

EmptyClipboardGuard::EmptyClipboardGuard() {
    // On the application object, the filter sees events before their receivers do, and Qt removes
    // it when this object is destroyed.
    QApplication::instance()->installEventFilter(this);
}

bool EmptyClipboardGuard::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<QClipboard::Mode> mode = pasteOf(watched, event);
    if (!mode)
        return false;
    // The two clipboards are separate: one may be empty while the other holds a text.
    const QMimeData* data = QApplication::clipboard()->mimeData(*mode);
    return !data || data->formats().isEmpty();
}

} // namespace platform
