#pragma once

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

inline namespace platform {

/// Keeps the keys typed into a window while it cannot take them yet, such as a dialog whose controls wait
/// for a file being read, and hands them on in their order once it can. So a user who knows what comes
/// next may type on, and nothing they typed is lost or goes to the wrong control. Escape is never held:
/// it leaves at once, as it would have.
class TypeAhead : public QObject {
    Q_OBJECT

public:
    explicit TypeAhead(QWidget* window);
    ~TypeAhead() override;

    /// From now on, the window's keys are held.
    void hold();
    /// Each held key goes to the control that has the keyboard when it is its turn, as if typed just now;
    /// once the window is active again if it is not.
    void release();
    /// Forgets the held keys, as after a failure that the typing could not have foreseen.
    void discard();
    bool isHolding() const { return m_isHolding; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// A message or dialog that the window has opened.
    bool hasWindowInFront() const;

    QPointer<QWidget> m_window;
    bool m_isHolding = false;
    /// Released, but the window is not active.
    bool m_isWaitingForWindow = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_keys;
};

} // namespace platform
