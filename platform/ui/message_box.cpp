#include "platform/ui/message_box.h"

#include "platform/core/worker.h"
#include "platform/ui/controls.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>

#include <condition_variable>
#include <mutex>
#include <optional>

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
        box->setEscapeButton(button);
        if (answer == message.buttons.value(message.defaultIndex, message.buttons.first()))
            box->setDefaultButton(button);
    }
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

Answer waitOnMainThread(const Message& message) {
    const auto answer = std::make_shared<Answer>(MBID_ERROR);
    QEventLoop loop;
    const QMessageBox* box =
        openBox(QApplication::activeWindow(), message, [answer](Answer given) { *answer = given; });
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(box, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return *answer;
}

/// Carries an answer from the main thread to the one that waits for it.
class PendingAnswer {
public:
    void give(Answer answer) {
        const std::scoped_lock lock(m_mutex);
        m_answer = m_answer.value_or(answer);
        m_given.notify_all();
    }

    Answer wait(std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        m_given.wait(lock, std::move(stop), [this] { return m_answer.has_value(); });
        return m_answer.value_or(MBID_ERROR);
    }

private:
    std::mutex m_mutex;
    std::condition_variable_any m_given;
    std::optional<Answer> m_answer;
};

} // namespace

void showMessage(QWidget* owner, const Message& message, AnswerHandler answered) {
    if (!isOnMainThread()) {
        QMetaObject::invokeMethod(
            qApp, [message, answered = std::move(answered)] { showMessage(nullptr, message, answered); });
        return;
    }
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

Answer showMessageAndWait(const Message& message) {
    if (isOnMainThread())
        return waitOnMainThread(message);

    const auto pending = std::make_shared<PendingAnswer>();
    QMetaObject::invokeMethod(qApp, [message, pending] {
        const QMessageBox* box =
            openBox(nullptr, message, [pending](Answer answer) { pending->give(answer); });
        QObject::connect(box, &QObject::destroyed, [pending] { pending->give(MBID_ERROR); });
    });
    return pending->wait(Worker::currentStopToken());
}

QList<QMessageBox*> openMessageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

} // namespace platform
