#pragma once

#include "tkraall.h"

namespace rig {

/// Stands in for the main program, and notes what the libraries tell it.
class MainListener : public QObject {
public:
    MainListener() { tkraall::TKRA_SaveMainHWND(this); }

    /// What has been heard since the last call.
    QStringList take() { return std::exchange(m_heard, {}); }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() == UM_APPLY_NOTE_DEFAULTS) {
            m_heard += "apply defaults";
        } else if (event->type() == UM_SETTINGS_CHANGED) {
            const QStringList changes = {"reload notes", "close notes", "reload clock"};
            m_heard += changes[static_cast<SettingsChangedEvent*>(event)->change];
        } else if (event->type() == UM_APPLET_STATE) {
            const auto* state = static_cast<AppletStateEvent*>(event);
            m_heard += QString("applet %1 %2").arg(state->applet).arg(state->isOpen ? "opened" : "closed");
        }
    }

private:
    QStringList m_heard;
};

} // namespace rig
