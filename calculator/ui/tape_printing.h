#pragma once

#include <QWidget>

namespace tkracalc {

/// Opens the Print Tape dialog, unless the owner has one already. `font` is a stored name such as "10.Helv".
void openTapePrinting(QWidget* owner, const QString& tape, const QString& font);

} // namespace tkracalc
