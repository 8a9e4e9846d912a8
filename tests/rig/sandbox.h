#pragma once

#include <QTemporaryDir>

namespace rig {

/// Cuts the process and its children off from the developer's home, display, printers, sound and locale.
/// Windows are drawn off screen, on 1280 x 1024. Make it before the QApplication.
class Sandbox {
public:
    Sandbox();

private:
    QTemporaryDir m_home;
};

} // namespace rig
