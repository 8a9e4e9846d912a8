#pragma once

#include "platform/core/date_time.h"
#include "platform/core/status.h"

#include <QStringList>

namespace tkrapim {

/// Adds a line such as "05/03/24 14:30 - Dentist" for each title to `stem`.log. Before each line, a log that
/// has reached `sizeLimit` bytes takes the place of `stem`.old; with a limit of 0 it just grows.
Status appendToLog(const QString& stem, const QStringList& titles, GuiDateTime now, qint64 sizeLimit);

} // namespace tkrapim
