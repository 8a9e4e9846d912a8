#pragma once

#include <QString>

#include <optional>

// The dialer's keypad as the keys of a telephone, for the keypad itself and for numbers that are kept with
// letters in them, such as "0800 FLOWERS".
namespace tkrabook {

/// The letters on a key, as they stand on it: "ABC" on "2", "PRS" on "7". Q and Z are on no key, and "0",
/// "1", "*" and "#" have none.
QLatin1StringView lettersOn(char key);

/// The digit whose key carries the letter, in either case; nothing for any other character.
std::optional<char> keyOf(QChar letter);

/// What the keypad dials for a number: its digits "0" to "9", and for each letter the digit of its key.
/// "1-800-Flowers" gives "18003569377". Signs, blanks and letters on no key give nothing.
QString dialledDigits(const QString& number);

} // namespace tkrabook
