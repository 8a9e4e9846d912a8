#include "services/ui/services.h"
#include "tkraall.h"

namespace tkraall {
namespace {

Message messageFrom(const QString& buttons, const QString& icon, int defaultButton, const QString& title,
                    const QString& text) {
    static const QHash<QString, QList<Answer>> buttonSets = {
        {"okc", {MBID_OK, MBID_CANCEL}},
        {"e", {MBID_ENTER}},
        {"ec", {MBID_ENTER, MBID_CANCEL}},
        {"rc", {MBID_RETRY, MBID_CANCEL}},
        {"ari", {MBID_ABORT, MBID_RETRY, MBID_IGNORE}},
        {"yn", {MBID_YES, MBID_NO}},
        {"ync", {MBID_YES, MBID_NO, MBID_CANCEL}},
    };
    static const QHash<QString, QMessageBox::Icon> icons = {
        {"i", QMessageBox::Information},
        {"q", QMessageBox::Question},
        {"w", QMessageBox::Warning},
        {"e", QMessageBox::Critical},
    };
    return {title.isNull() ? productName : title, text, icons.value(icon.toLower(), QMessageBox::NoIcon),
            buttonSets.value(buttons.toLower(), {MBID_OK}), defaultButton - 1};
}

} // namespace

void MBox(QWidget* owner, const QString& buttons, const QString& icon, int defaultButton,
          const QString& title, const QString& text, AnswerHandler answered) {
    showMessage(owner, messageFrom(buttons, icon, defaultButton, title, text), std::move(answered));
}

Answer MBox(const QString& buttons, const QString& icon, int defaultButton, const QString& title,
            const QString& text) {
    return showMessageAndWait(messageFrom(buttons, icon, defaultButton, title, text));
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

void takeAsTold(const Status& status) {
    std::ignore = services().troubles.isNews(status);
}

bool remember(const ProfileChanges& changes) {
    return reportOnce(settings().commit(changes));
}

} // namespace tkraall
