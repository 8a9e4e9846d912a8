/*
 * Helpers for the address types: call times as text, a width check on encoded bytes, and the
 * trimming of blanks.
 */
#include "addressbook/core/address.h"

#include "platform/core/date_texts.h"
#include "platform/core/text_encoding.h"

namespace tkrabook {

QString CallTime::toString() const {
    return durationText(hours, minutes, seconds);
}

bool TextField::holds(const QString& candidate) const {
    return encodeText(candidate).size() <= width;
}

QString withoutOuterBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    // A text of blanks alone ends with begin == end and gives an empty one.
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (begin < end && text[end - 1] == ' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace tkrabook
