#include "printing/core/printable_lines.h"

namespace tkraprnt {

QStringList printableLines(const QString& text) {
    QStringList lines = text.split('\n');
    for (QString& line : lines)
        line = line.section('\r', 0, 0).replace('\t', "    ");
    return lines;
}

} // namespace tkraprnt
