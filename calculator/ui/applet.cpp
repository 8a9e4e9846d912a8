#include "calculator/ui/calculator_window.h"
#include "platform/ui/windows.h"
#include "tkraall.h"
#include "tkracalc.h"

namespace tkracalc {
namespace {

/// The library's state: the window while it is open, and the way of its contents to the disk and back.
class CalculatorApplet : public QObject {
public:
    void open();
    void close();

private:
    void load();
    void save();

    std::unique_ptr<CalculatorWindow> m_window;
    SavedState m_state;
    /// Settings that could not be read are not overwritten.
    bool m_wasRead = false;
    /// The last save failed, so the next opening goes on from m_state and not from the file.
    bool m_isUnsaved = false;
};

std::unique_ptr<CalculatorApplet> applet;

void CalculatorApplet::open() {
    if (m_window) {
        bringForward(*m_window);
        return;
    }
    load();
    m_window = std::make_unique<CalculatorWindow>(m_state, tkraall::national().sDecimal);
    connect(m_window.get(), &CalculatorWindow::saveWanted, this, &CalculatorApplet::save);
    connect(m_window.get(), &CalculatorWindow::closeRequested, this, &CalculatorApplet::close,
            Qt::QueuedConnection);
    bringForward(*m_window);
    tkraall::tellMain(AppletStateEvent(APPLET_CALCULATOR, true));
}

void CalculatorApplet::close() {
    if (m_window || m_isUnsaved)
        save();
    if (m_window) {
        m_window.reset();
        tkraall::tellMain(AppletStateEvent(APPLET_CALCULATOR, false));
    }
}

void CalculatorApplet::load() {
    if (m_isUnsaved)
        return;
    Status status;
    const ProfileSection section = tkraall::settings().section(calculatorSection, &status);
    m_wasRead = static_cast<bool>(status);
    if (m_wasRead)
        m_state = readSettings<SavedState>(section);
    else
        tkraall::reportOnce(status);
}

void CalculatorApplet::save() {
    if (m_window)
        m_state = m_window->state();
    if (!m_wasRead)
        return;
    ProfileChanges changes;
    m_state.write(changes);
    m_isUnsaved = !tkraall::remember(changes);
}

} // namespace

void start() {
    applet = std::make_unique<CalculatorApplet>();
}

void stop() {
    applet.reset();
}

void TKRA_Calc() {
    applet->open();
}

void tkracalc_shutdown() {
    applet->close();
}

} // namespace tkracalc
