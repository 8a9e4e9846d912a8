#include "platform/ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <optional>

inline namespace platform {
namespace {

QRect mainScreen() {
    return QGuiApplication::primaryScreen()->geometry();
}

/// The place a window was asked for, kept while it lies elsewhere because the screen had no room for it
/// there. So long as the user leaves it as it was put, that place is what is remembered, and the window
/// comes back to it whole once the screen is large enough again.
class AskedPlace : public QObject {
public:
    AskedPlace(QWidget& window, const QRect& asked)
        : QObject(&window), asked(asked), shown(window.geometry()) {
        setObjectName(name);
    }

    static const AskedPlace* of(const QWidget& window) {
        return dynamic_cast<const AskedPlace*>(window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    }

    const QRect asked;
    const QRect shown;

private:
    static constexpr auto name = "askedPlace";
};

/// Space between a window and one kept above that it makes way for, enough for the frame of either.
constexpr int besideGap = 8;

/// Moves a rectangle to the right of every window of the program that is kept above the others and would
/// cover part of it, such as an icon in a corner.
QRect besideWindowsOnTop(const QWidget& window, QRect wanted) {
    for (bool moved = true; moved;) {
        moved = false;
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other == &window || !other->isVisible() ||
                !other->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                continue;
            // Each move is to the right of one of them, so that it ends.
            const QRect covered = other->frameGeometry();
            if (covered.intersects(wanted)) {
                wanted.moveLeft(covered.right() + 1 + besideGap);
                moved = true;
            }
        }
    }
    return wanted;
}

/// The window's frame: its own once it has been framed, else that of another of the program's windows with
/// a title bar, since the window manager draws them alike.
WindowFrame frameOf(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return WindowFrame::none();
    const auto framed = [](const QWidget& candidate) -> std::optional<QMargins> {
        const QWindow* handle = candidate.windowHandle();
        if (!candidate.isVisible() || !handle || candidate.windowFlags().testFlag(Qt::FramelessWindowHint))
            return std::nullopt;
        const QMargins margins = handle->frameMargins();
        return margins.isNull() ? std::nullopt : std::optional(margins);
    };
    if (const std::optional<QMargins> own = framed(window))
        return {*own};
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (const std::optional<QMargins> margins = framed(*other))
            return {*margins};
    }
    return WindowFrame::unknown();
}

void placeInView(QWidget& window, const QRect& wanted, Chosen chosen) {
    QList<ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append({screen->geometry(), screen->availableGeometry()});
    // Unlike move(), setGeometry() leaves the frame out, whose size is unknown until the window is up.
    const QRect shown = broughtIntoView(wanted, frameOf(window), screens, chosen);
    window.setGeometry(shown);
    delete AskedPlace::of(window);
    // A place that the program chose is no place to come back to.
    if (shown != wanted && chosen == Chosen::byUser)
        new AskedPlace(window, wanted);
}

QSize settledSize(QWidget& window) {
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    return window.size();
}

} // namespace

QSize desktopSize() {
    return mainScreen().size();
}

StoredRect storedGeometry(const QWidget& window) {
    const AskedPlace* asked = AskedPlace::of(window);
    return toStored(asked && asked->shown == window.geometry() ? asked->asked : window.geometry(),
                    mainScreen());
}

void restoreGeometry(QWidget& window, const StoredRect& stored, Placed placed) {
    // The size is settled first: were the window to grow afterwards, its lower edge would move.
    const QSize size =
        QSize(stored.cx, stored.cy)
            .expandedTo(window.minimumSize().isNull() ? window.minimumSizeHint() : window.minimumSize())
            .boundedTo(window.maximumSize());
    const QRect wanted = fromStored({stored.x, stored.y, size.width(), size.height()}, mainScreen());
    if (placed == Placed::byDefault)
        placeInView(window, besideWindowsOnTop(window, wanted), Chosen::byProgram);
    else
        placeInView(window, wanted, Chosen::byUser);
}

void restorePosition(QWidget& window, qint32 x, qint32 y, Placed placed) {
    const QSize size = settledSize(window);
    restoreGeometry(window, {x, y, size.width(), size.height()}, placed);
}

QPoint storedPoint(QPoint global) {
    const StoredRect stored = toStored(QRect(global, QSize(1, 1)), mainScreen());
    return {stored.x, stored.y};
}

void centreOnScreen(QWidget& window) {
    const QRect screen = window.parentWidget() ? window.parentWidget()->screen()->geometry() : mainScreen();
    const QSize size = settledSize(window);
    const QPoint offset((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    placeInView(window, QRect(screen.topLeft() + offset, size), Chosen::byProgram);
}

bool isInNormalState(const QWidget& window) {
    return !window.isMinimized() && !window.isMaximized() && !window.isFullScreen();
}

} // namespace platform
