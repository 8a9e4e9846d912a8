#include "addressbook/core/dialer/telephone_keys.h"

#include <array>

namespace tkrabook {
namespace {

/// Keys "2" to "9".
constexpr std::array<QLatin1StringView, 8> letters = {
    QLatin1StringView("ABC"), QLatin1StringView("DEF"), QLatin1StringView("GHI"), QLatin1StringView("JKL"),
    QLatin1StringView("MNO"), QLatin1StringView("PRS"), QLatin1StringView("TUV"), QLatin1StringView("WXY"),
};

} // namespace

QLatin1StringView lettersOn(char key) {
    return key >= '2' && key <= '9' ? letters[key - '2'] : QLatin1StringView();
}

std::optional<char> keyOf(QChar letter) {
    // As the keypad takes a typed key: by its capital, so that a dotless "ı" is an "I".
    const QChar capital = letter.toUpper();
    for (char key = '2'; key <= '9'; ++key) {
        if (lettersOn(key).contains(capital))
            return key;
    }
    return std::nullopt;
}

QString dialledDigits(const QString& number) {
    QString digits;
    for (const QChar character : number) {
        if (character >= '0' && character <= '9')
            digits += character;
        else if (const std::optional<char> key = keyOf(character))
            digits += QChar(*key);
    }
    return digits;
}

} // namespace tkrabook
