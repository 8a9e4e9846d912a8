/*
 * Shows message boxes and reports how an operation ended, with the shared trouble log deciding
 * what counts as news. report shows a box for any failure, reportOnce only for one that the log
 * finds new, and both return whether the status was good.
 */
#include "services/ui/services.h"
#include "tkraall.h"

namespace tkraall {
namespace {

// defaultButton counts from 1, so 1 becomes index 0, and 0 becomes -1, which is no button's index.
Message messageFrom(MBoxButtons buttons, MBoxIcon icon, int defaultButton, const QString& title,
                    const QString& text) {
    return {title.isNull() ? productName : title, text, icon.icon(), buttons.answers(), defaultButton - 1};
}

} // namespace

void MBox(QWidget* owner, MBoxButtons buttons, MBoxIcon icon, int defaultButton, const QString& title,
          const QString& text, AnswerHandler answered) {
    showMessage(owner, messageFrom(buttons, icon, defaultButton, title, text), std::move(answered));
}

bool report(QWidget* owner, const Status& status) {
    // Noted, so that the saves that follow in the background do not bring the same news again.
    services().troubles.isNews(status);
    if (!status)
        MBox(owner, "ok", "e", 0, {}, status.message());
    return static_cast<bool>(status);
}

bool reportOnce(const Status& status) {
    if (services().troubles.isNews(status))
        MBox(nullptr, "ok", "e", 0, {}, status.message());
    return static_cast<bool>(status);
}

// Enters the status in the log without a box.
void takeAsTold(const Status& status) {
    std::ignore = services().troubles.isNews(status);
}

bool remember(const ProfileChanges& changes) {
    return reportOnce(settings().commit(changes));
}

} // namespace tkraall
