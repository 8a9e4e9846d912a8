#pragma once

#include <QIcon>

namespace tkraall {

/// `icon` as it is drawn on a selected row too: in its own colours, which the style would otherwise dim and
/// tint with the selection's, and with a thin light rim that keeps it apart from the selection's colour, be
/// that light or dark.
QIcon steadyIcon(const QIcon& icon);

} // namespace tkraall
