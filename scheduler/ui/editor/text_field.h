#pragma once

#include <QLineEdit>

namespace tkrapim {

/// A field for `usualLength` characters, or for as many as `text` has: what is stored is never cut.
QLineEdit* makeTextField(const QString& text, int usualLength, const QString& name);

} // namespace tkrapim
