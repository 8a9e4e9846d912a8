/*
 * Shows message boxes without waiting for them and passes the chosen answer to a callback. A call
 * from another thread is first queued to the main one, where a message without a handler is
 * matched against the boxes already up. Whatever is not matched becomes a new box, which deletes
 * itself once closed.
 */
#include "platform/ui/message_box.h"

#include "platform/ui/controls.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QGridLayout>
#include <QThread>

inline namespace platform {
namespace {

QString captionOf(Answer answer) {
    static const QHash<Answer, QString> captions = {
        {MBID_OK, "~OK"},         {MBID_CANCEL, "~Cancel"}, {MBID_ABORT, "~Abort"}, {MBID_RETRY, "~Retry"},
        {MBID_IGNORE, "~Ignore"}, {MBID_YES, "~Yes"},       {MBID_NO, "~No"},       {MBID_ENTER, "~Enter"}};
    return mnemonic(captions.value(answer));
}

bool isOnMainThread() {
    return QThread::currentThread() == qApp->thread();
}

QMessageBox* openBox(QWidget* owner, const Message& message, const AnswerHandler& answered) {
    // Qt would put the program's name in the place of an empty title.
    auto* box = new QMessageBox(message.icon, message.title.isEmpty() ? " " : message.title, {},
                                QMessageBox::NoButton, ownerFor(owner));
    box->setTextFormat(Qt::PlainText);
    box->setText(message.text);
    for (const Answer answer : message.buttons) {
        // One role for all keeps them in the order given.
        QPushButton* button = box->addButton(captionOf(answer), QMessageBox::ActionRole);
        // Each call replaces the one before, so Escape ends up with the last button: Cancel for
        // Yes, No, Cancel.
        box->setEscapeButton(button);
        // An index outside the list falls back to the first button: 5 with two buttons makes the
        // first the default.
        if (answer == message.buttons.value(message.defaultIndex, message.buttons.first()))
            box->setDefaultButton(button);
    }
    // The answer is found by position: with Yes and No, the second button has index 1 and gives
    // MBID_NO. Without a clicked button indexOf() gives -1, and the last answer stands in, as for
    // Escape.
    QObject::connect(box, &QDialog::finished, box, [box, answered, buttons = message.buttons] {
        if (answered)
            answered(buttons.value(box->buttons().indexOf(box->clickedButton()), buttons.last()));
    });
    // A box with a short text would be too narrow for its own title.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->setColumnMinimumWidth(grid->columnCount() - 1,
                                    2 * box->fontMetrics().horizontalAdvance(message.title));
    setFrameControls(*box, FrameControl::SystemMenu);
    box->setAttribute(Qt::WA_DeleteOnClose);
    showInFront(*box);
    return box;
}

} // namespace

void showMessage(QWidget* owner, const Message& message, AnswerHandler answered) {
    if (!isOnMainThread()) {
        // The owner is dropped, since it could be gone before the queued call runs; the message
        // and handler travel as copies.
        QMetaObject::invokeMethod(
            qApp, [message, answered = std::move(answered)] { showMessage(nullptr, message, answered); });
        return;
    }
    // A message with a handler always gets its own box, or its handler would never be called. For
    // the others the text alone decides; a different title or icon does not count.
    if (!answered) {
        for (QMessageBox* box : openMessageBoxes()) {
            if (box->text() == message.text) {
                bringForward(*box);
                return;
            }
        }
    }
    openBox(owner, message, answered);
}

QList<QMessageBox*> openMessageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A closed box remains a top-level widget until its deferred deletion, so hidden ones are
        // passed over.
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

} // namespace platform
