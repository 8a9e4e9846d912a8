#pragma once

#include <QWidget>

#include <functional>

namespace tkrabook {

/// Hands `chosen` the one number that there is, or an empty one. Where there are two it first asks which,
/// in the "Dial..." dialog, and a Cancel there ends the matter.
void chooseNumber(QWidget* owner, const QString& home, const QString& work,
                  const std::function<void(const QString&)>& chosen);

} // namespace tkrabook
