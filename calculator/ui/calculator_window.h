#pragma once

#include "calculator/core/engine.h"
#include "calculator/core/saved_state.h"
#include "calculator/ui/keys.h"
#include "platform/ui/style_chooser.h"

#include <QTimer>
#include <QWidget>

class QMenuBar;

namespace tkracalc {

class Keypad;
class TapeView;

/// Joins the keypad, the engine and the tape, and has the menus. Storing its state and taking it down are
/// left to its owner.
class CalculatorWindow : public QWidget {
    Q_OBJECT

public:
    CalculatorWindow(const SavedState& saved, const QString& separator);

    SavedState state() const;

signals:
    /// Something has changed, and the user has paused.
    void saveWanted();
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void addKeysMenu(QMenuBar* bar);
    void addTapeMenu(QMenuBar* bar);
    QWidget* makeCase();

    void press(Key key);
    /// Writes the tape lines and tells of a division by zero.
    void takeOutcome(const KeyOutcome& outcome);
    void showState();
    void foldTape(bool isOut);
    /// On a screen too narrow for both, the tape gets what the keypad leaves of it.
    void fitTape();
    /// A tape that has come out beyond the edge of the screen pulls the window back.
    void keepTapeInView();
    void printTape();
    void saveSoon();

    Engine m_engine;
    bool m_isTapeOut = false;
    /// The tape as it was at the last closing, which is what Recall brings back.
    QString m_recalledTape;
    QTimer m_pause;

    Keypad* m_keypad;
    TapeView* m_tape;
    QWidget* m_tapeHolder = nullptr;
    StyleChooser* m_tapeFont;
    QAction* m_financialMode = nullptr;
    QAction* m_showTape = nullptr;
    /// What there is no use for while the tape is out of sight.
    QList<QAction*> m_tapeCommands;
};

} // namespace tkracalc
