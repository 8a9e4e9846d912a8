/*
 * Runs the calculator's window, in which a keypad, an engine and a tape are joined by one path for
 * keys. Typed keys, clicks and the Keys menu reach press() through the keypad's pressed signal,
 * and what the engine answers goes on to the tape in takeOutcome(). showState() then brings
 * display, captions and check marks in line with the engine. Changes start a timer whose end asks
 * the owner to save. Closing is likewise only asked for: the owner takes state() and destroys the
 * window.
 */
#include "calculator/ui/calculator_window.h"

#include "calculator/ui/keypad.h"
#include "calculator/ui/tape_printing.h"
#include "calculator/ui/tape_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/placement.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QScreen>

namespace tkracalc {
namespace {

constexpr std::chrono::seconds pauseBeforeSaving{2};
constexpr QRgb caseColour = 0xCDCDCD;

/// A menu bar of its own, since only a corner widget is set apart at the right in every style.
QMenuBar* makeHelpItem(QMenuBar* bar) {
    auto* corner = new QMenuBar(bar);
    corner->setNativeMenuBar(false);
    corner->addAction(mnemonic("~Help"), corner, [] { tkraall::showHelp(HELP_CALCULATOR); });
    return corner;
}

} // namespace

// The order matters. The menus come first, as showState() sets the actions they make; makeCase()
// creates the holder that foldTape() sizes; and the saved tape and font are in place before the
// signals are connected at the end, so that loading them does not count as a change to be saved.
// The keypad and the tape start without a parent and get one in makeCase(), through the layouts.
CalculatorWindow::CalculatorWindow(const SavedState& saved, const QString& separator)
    : QWidget(nullptr, Qt::Window),
      m_engine({separator, saved.isFinancial()}, saved.szCalcLast, saved.szCalcMem),
      m_recalledTape(saved.szCalcTape), m_keypad(new Keypad(separator)), m_tape(new TapeView),
      m_tapeFont(new StyleChooser(m_tape, StyleChooser::Scope::Font)) {
    setWindowTitle("Calculator");
    setFrameControls(*this, FrameControl::SystemMenu);
    setWindowIcon(tkraall::artwork("calculator"));
    tkraall::setHelpPanel(this, HELP_CALCULATOR);

    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    addKeysMenu(bar);
    addTapeMenu(bar);
    // Left to itself, the bar keeps the keyboard after Escape has closed a menu, and swallows what is typed.
    // It is asked once the menu has gone, since Left and Right go on to the next one.
    for (const QMenu* menu : bar->findChildren<QMenu*>()) {
        connect(
            menu, &QMenu::aboutToHide, this,
            [this] {
                if (!QApplication::activePopupWidget())
                    m_keypad->takeKeyboard();
            },
            Qt::QueuedConnection);
    }
    bar->setCornerWidget(makeHelpItem(bar));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    // Keeps the window at the size its contents ask for, so it grows and shrinks as foldTape()
    // shows or hides the tape.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setMenuBar(bar);
    column->addWidget(makeCase());

    m_tapeFont->setStyle({saved.szTapeFont});
    m_tapeFont->installContextMenu();
    m_tape->Tape_Load(saved.szCalcTape);
    foldTape(saved.sCalcTape);
    showState();
    m_keypad->takeKeyboard();
    restorePosition(*this, saved.lCalcx, saved.lCalcy, saved.hasPlace ? Placed::byUser : Placed::byDefault);

    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &CalculatorWindow::saveWanted);
    connect(m_keypad, &Keypad::pressed, this, &CalculatorWindow::press);
    connect(m_tape, &TapeView::textChanged, this, &CalculatorWindow::saveSoon);
    connect(m_tapeFont, &StyleChooser::chosen, this, &CalculatorWindow::saveSoon);
}

void CalculatorWindow::addKeysMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu(mnemonic("~Keys"));
    // Goes through the keypad, so an entry that has a button presses it visibly. Financial mode
    // has none, and strike() then just emits pressed.
    const auto addKey = [this, menu](const QString& text, Key key, const QKeySequence& shortcut = {}) {
        return menu->addAction(mnemonic(text), shortcut, this, [this, key] { m_keypad->strike(key); });
    };
    // The plain letters are only shown here. As shortcuts they could not be typed on the tape.
    m_financialMode = addKey("~Financial mode\tF", Key::FinancialMode);
    // Choosing the entry flips its check mark by itself; showState() sets it again from the
    // engine, which has the last word.
    m_financialMode->setCheckable(true);
    menu->addSeparator();
    menu->addAction(mnemonic("C~opy"), Qt::CTRL | Qt::Key_Insert, this, [this] {
        // Copies what is seen: the display shows an empty amount as 0.
        QApplication::clipboard()->setText(m_engine.display().isEmpty() ? "0" : m_engine.display());
    });
    menu->addSeparator();
    addKey("Memory ~read/clear\tM", Key::Memory);
    addKey("Memory ~plus", Key::MemoryPlus, Qt::CTRL | Qt::Key_M);
    addKey("Memory ~minus", Key::MemoryMinus, Qt::ALT | Qt::Key_M);
}

void CalculatorWindow::addTapeMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu(mnemonic("T~ape"));
    m_showTape = menu->addAction(mnemonic("Show ~tape\tT"), this, [this] { press(Key::ShowTape); });
    m_showTape->setCheckable(true);
    // Collected so that showState() can disable them while the tape is folded in. A disabled
    // action ignores its shortcut as well, so Ctrl+C cannot empty a tape that is out of sight.
    m_tapeCommands +=
        menu->addAction(mnemonic("~Clear"), Qt::CTRL | Qt::Key_C, this, [this] { m_tape->replaceText({}); });
    menu->addSeparator();
    m_tapeCommands += menu->addAction(mnemonic("~Print..."), this, &CalculatorWindow::printTape);
    menu->addSeparator();
    m_tapeCommands += menu->addAction(mnemonic("~Recall"), Qt::CTRL | Qt::Key_R, this,
                                      [this] { m_tape->replaceText(m_recalledTape); });

    // A stamp can do no harm unseen, so its key also works while the tape is folded in.
    QAction* stamp = menu->addAction(mnemonic("~Stamp"), Qt::CTRL | Qt::Key_S, this,
                                     [this] { m_tape->appendLine(stampLine(GuiNow())); });
    // While the menu is open the entry is greyed with its neighbours. It has to be enabled again
    // on hiding, or its shortcut would stay dead.
    connect(menu, &QMenu::aboutToShow, stamp, [this, stamp] { stamp->setEnabled(m_isTapeOut); });
    connect(menu, &QMenu::aboutToHide, stamp, [stamp] { stamp->setEnabled(true); });
}

QWidget* CalculatorWindow::makeCase() {
    m_tapeHolder = new QWidget;
    auto* holder = new QVBoxLayout(m_tapeHolder);
    QMargins margins = m_keypad->layout()->contentsMargins();
    // The keypad's own right margin already separates the two.
    margins.setLeft(0);
    holder->setContentsMargins(margins);
    holder->addWidget(m_tape);

    auto* body = new QWidget;
    QPalette colours;
    colours.setColor(QPalette::Window, caseColour);
    colours.setColor(QPalette::WindowText, Qt::black);
    body->setPalette(colours);
    body->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(m_keypad);
    row->addWidget(m_tapeHolder);
    return body;
}

SavedState CalculatorWindow::state() const {
    const StoredRect place = storedGeometry(*this);
    return {
        .lCalcx = place.x,
        .lCalcy = place.y,
        .hasPlace = true,
        .sCalcTape = m_isTapeOut,
        .szCalcMem = m_engine.memory(),
        .szCalcLast = m_engine.lastValue(),
        .szCalcType = m_engine.decimalKey(),
        .szTapeFont = m_tapeFont->style().font,
        .szCalcTape = m_tape->toPlainText(),
    };
}

// After Off the window is still used below, so the owner must not destroy it within
// closeRequested(); a queued connection sees to that.
void CalculatorWindow::press(Key key) {
    if (key == Key::Off)
        emit closeRequested();
    else if (key == Key::ShowTape)
        foldTape(!m_isTapeOut);
    else
        takeOutcome(m_engine.Process_Key(key));
    showState();
    saveSoon();
}

void CalculatorWindow::takeOutcome(const KeyOutcome& outcome) {
    for (const TapeEntry& entry : outcome.tape) {
        // Entries that arrive while the tape is folded in are dropped, not kept for later.
        if (m_isTapeOut)
            m_tape->Tape_Insert(entry);
        else
            m_tape->forgetLastLine();
    }
    if (outcome.dividedByZero)
        tkraall::MBox(this, "ok", "e", 0, "Runtime Error", "Divide by zero");
}

void CalculatorWindow::showState() {
    m_keypad->showState(m_engine);
    m_financialMode->setChecked(m_engine.isFinancial());
    m_showTape->setChecked(m_isTapeOut);
    for (QAction* command : std::as_const(m_tapeCommands))
        command->setEnabled(m_isTapeOut);
}

void CalculatorWindow::foldTape(bool isOut) {
    m_isTapeOut = isOut;
    // Typing must not stay with a tape that is about to vanish.
    if (!isOut)
        m_keypad->takeKeyboard();
    fitTape();
    m_tapeHolder->setVisible(isOut);
    // Not yet visible in the constructor, where the position is restored only afterwards.
    if (isOut && isVisible())
        keepTapeInView();
}

void CalculatorWindow::fitTape() {
    // Left for the frame's borders.
    constexpr int borders = 8;
    const int room = screen()->availableGeometry().width() - m_keypad->width() - borders;
    // Capped by the keypad's width because std::clamp() needs its bounds in order. With a keypad
    // of 392 and a font height of 16 the tape is 128 to 392 wide: a screen of 1024 leaves 624 and
    // gives 392, one of 600 leaves 200 and gives 200, one of 500 leaves 100 and gives 128.
    const int narrowest = std::min(8 * m_tape->fontMetrics().height(), m_keypad->width());
    m_tapeHolder->setFixedSize(std::clamp(room, narrowest, m_keypad->width()), m_keypad->height());
}

void CalculatorWindow::keepTapeInView() {
    // The layout would otherwise resize the window only later, and the frame measured below would
    // still be the one without the tape.
    layout()->activate();
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // The overhang at the right, but no more than the distance to the left edge. On a screen from
    // 0 to 1919, a frame from 1500 to 1999 moves by 80; one from 50 to 2000 hangs over by 81 and
    // moves by only 50.
    const int over = std::min(frame.right() - available.right(), frame.left() - available.left());
    if (over > 0)
        move(pos() - QPoint(over, 0));
}

void CalculatorWindow::printTape() {
    const SavedState now = state();
    openTapePrinting(this, now.szCalcTape, now.tapeFontOrDefault());
}

void CalculatorWindow::saveSoon() {
    // Each call restarts the single-shot timer, so a run of changes leads to one save: keys at 0,
    // 1 and 1.5 seconds save at 3.5.
    m_pause.start(pauseBeforeSaving);
}

void CalculatorWindow::moveEvent(QMoveEvent*) {
    saveSoon();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    // Accepting would hide the window before its owner has saved the state and let it go.
    event->ignore();
    emit closeRequested();
}

} // namespace tkracalc
