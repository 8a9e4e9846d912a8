#include "tests/dialogs/dialog_checks.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>

#include <functional>
#include <map>

namespace rig {
namespace {

QString shown(QString text) {
    return text.remove(QRegularExpression("&(?!&)")).replace("&&", "&");
}

QString placeOf(const QRect& rect) {
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// Who answers which Alt key: controls by their texts, tabs by theirs, and shortcuts by their keys.
using Answering = std::map<QKeySequence, QStringList>;

void addMnemonic(Answering& answering, const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        answering[key] += shown(text);
}

/// A control that is disabled for now counts too, as it will clash once it is enabled.
bool isSeen(const QWidget* widget) {
    return widget->isVisible();
}

Answering answeringIn(QWidget* window) {
    Answering answering;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (isSeen(button))
            addMnemonic(answering, button->text());
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && label->buddy())
            addMnemonic(answering, label->text());
    }
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (isSeen(group))
            addMnemonic(answering, group->title());
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!isSeen(tabs))
            continue;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->isTabVisible(tab))
                addMnemonic(answering, tabs->tabText(tab));
        }
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
        const QWidget* parent = qobject_cast<QWidget*>(shortcut->parent());
        const QKeyCombination key = shortcut->key().isEmpty() ? QKeyCombination() : shortcut->key()[0];
        if (parent && parent->isVisible() && key.keyboardModifiers() == Qt::AltModifier)
            answering[QKeySequence(key)] += "the key " + shortcut->key().toString();
    }
    return answering;
}

/// Looks at the window as it is, and then with each tab of each notebook in front; the findings of every
/// look are gathered without repeats.
QStringList onEveryPage(QWidget* window, const std::function<QStringList()>& look) {
    QStringList findings = look();
    const auto gather = [&findings](const QStringList& more) {
        for (const QString& finding : more) {
            if (!findings.contains(finding))
                findings += finding;
        }
    };
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!isSeen(tabs))
            continue;
        const int current = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            gather(look());
        }
        tabs->setCurrentIndex(current);
    }
    return findings;
}

/// A button that its layout sizes as it likes, such as a calculator's key, which draws itself, needs room
/// for its lettering alone; any other needs its style's frame around the text too.
QSize leastSizeOf(const QAbstractButton& button) {
    if (button.text().isEmpty())
        return {};
    const QSizePolicy policy = button.sizePolicy();
    if (policy.horizontalPolicy() == QSizePolicy::Ignored && policy.verticalPolicy() == QSizePolicy::Ignored)
        return button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    return button.minimumSizeHint();
}

} // namespace

QStringList mnemonicClashes(QWidget* window) {
    return onEveryPage(window, [window] {
        QStringList clashes;
        for (const auto& [key, answering] : answeringIn(window)) {
            if (answering.size() > 1)
                clashes += key.toString() + ": " + answering.join(", ");
        }
        return clashes;
    });
}

QStringList buttonsOffScreen(QWidget* window) {
    return onEveryPage(window, [window] {
        const QRect screen = window->screen()->availableGeometry();
        QStringList off;
        // Its title bar too, by which it is moved.
        if (!screen.contains(window->frameGeometry()))
            off += QString("the window at %1 (screen %2)")
                       .arg(placeOf(window->frameGeometry()), placeOf(screen));
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisible())
                continue;
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            // What the window and the widgets around the button leave of it; a layout that lacks the room
            // squeezes a button below the least size that shows its text.
            const QSize least = leastSizeOf(*button);
            const bool isWhole = button->visibleRegion().boundingRect() == button->rect() &&
                                 button->width() >= least.width() && button->height() >= least.height();
            if (!screen.contains(place) || !isWhole) {
                const QString name =
                    button->text().isEmpty() ? button->accessibleName() : shown(button->text());
                off += QString("%1 at %2 (screen %3)").arg(name, placeOf(place), placeOf(screen));
            }
        }
        return off;
    });
}

} // namespace rig
