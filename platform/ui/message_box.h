#pragma once

#include <QMessageBox>

#include <functional>

inline namespace platform {

/// The buttons of a message box, and its answers.
enum Answer : qint16 {
    MBID_OK = 1,
    MBID_CANCEL = 2,
    MBID_ABORT = 3,
    MBID_RETRY = 4,
    MBID_IGNORE = 5,
    MBID_YES = 6,
    MBID_NO = 7,
    MBID_ENTER = 9,
};

struct Message {
    QString title;
    /// Always shown as plain text.
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    /// Escape chooses the last one.
    QList<Answer> buttons = {MBID_OK};
    int defaultIndex = 0;
};

using AnswerHandler = std::function<void(Answer)>;

/// Opens a box and returns at once. It blocks the owner's window and goes with it, unanswered; so news that
/// must outlast a window is shown with no owner. A notice that is already on the screen is not shown twice.
/// Without an owner it may be called on any thread; `answered` runs on the main one.
void showMessage(QWidget* owner, const Message& message, AnswerHandler answered = {});

/// The boxes that are on the screen.
QList<QMessageBox*> openMessageBoxes();

} // namespace platform
