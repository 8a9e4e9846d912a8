#include "platform/core/text_encoding.h"

#include <QStringDecoder>

#include <optional>

inline namespace platform {
namespace {

constexpr int firstHighByte = 0x80;
constexpr QStringView highHalfOf850 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                      u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                      u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                      u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
static_assert(highHalfOf850.size() == 128);

/// Bytes 0x80 to 0x9F of Windows-1252; from 0xA0 on it is Latin-1. The five bytes that it leaves out read as
/// the control characters of the same number, as Windows reads them.
constexpr QStringView windows1252Extras = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
static_assert(windows1252Extras.size() == 32);
constexpr int firstLatin1Byte = 0xA0;

std::optional<QString> fromUtf8(QByteArrayView bytes) {
    using Flag = QStringDecoder::Flag;
    QStringDecoder utf8(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    return utf8.hasError() ? std::nullopt : std::optional(text);
}

QString fromCodePage850(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const uchar byte : bytes)
        text += byte < firstHighByte ? QChar(byte) : highHalfOf850[byte - firstHighByte];
    return text;
}

QString fromWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const uchar byte : bytes)
        text += byte < firstHighByte || byte >= firstLatin1Byte ? QChar(byte)
                                                                : windows1252Extras[byte - firstHighByte];
    return text;
}

bool isCased(QChar character) {
    return character.category() == QChar::Letter_Uppercase || character.category() == QChar::Letter_Lowercase;
}

/// Whether a letter stands as it would in a word: "Müller" and "MÜLLER", but not "CafÚ" or "SÒo".
bool fitsAsLetter(QChar letter, QChar before, QChar after) {
    if (letter.isUpper() && isCased(before) && (before.isLower() || (isCased(after) && after.isLower())))
        return false;
    if (letter.isLower() && isCased(after) && after.isUpper())
        return false;
    // Byte 0xE1 is "ß" in one and "á" in the other. "ß" follows a vowel, as in "Straße" and "Fuß", and "á"
    // does not, but for the "uá" of "Suárez" and "cuál".
    const bool afterVowel = QStringView(u"aeiouyäöü").contains(before.toLower());
    const bool isSpanish = before.toLower() == u'u' && isCased(after) && QStringView(u"rlnd").contains(after);
    if (letter == u'ß')
        return afterVowel && !isSpanish;
    if (letter == u'á')
        return !afterVowel || isSpanish;
    return true;
}

/// Letters of Western European languages count more the more they are used.
int letterWeight(QChar letter) {
    constexpr QStringView common = u"äöüßéèàçñáíóúêâôîûëïåøæœÄÖÜÉØÇŒ";
    constexpr QStringView known = u"ãõòìùÿÀÁÂÃÈÊËÌÍÎÏÑÒÓÔÕÙÚÛÅÆ";
    constexpr int commonWeight = 3;
    return common.contains(letter) ? commonWeight : known.contains(letter) ? 2 : 1;
}

/// How well a character beyond ASCII fits between its neighbours: above 0 where it reads as part of a text,
/// below 0 where it breaks a word or draws a box.
int wordScore(QChar character, QChar before, QChar after) {
    constexpr int fits = 3;
    constexpr int breaks = -2;
    const bool letterBefore = isCased(before);
    const bool letterAfter = isCased(after);
    if (isCased(character)) {
        if (!letterBefore && !letterAfter)
            return 0;
        return fitsAsLetter(character, before, after) ? letterWeight(character) : -1;
    }
    if (character == u'’' && letterBefore && letterAfter)
        return fits; // "O’Brien"
    if (letterBefore && letterAfter)
        return breaks; // "M³ller"
    if (character.category() == QChar::Other_Control || (character >= u'\u2500' && character <= u'\u259F'))
        return breaks;
    const bool wordBefore = letterBefore || before.isDigit();
    const bool wordAfter = letterAfter || after.isDigit();
    if (QStringView(u"“„‚‘«").contains(character))
        return !wordBefore && wordAfter ? fits : 0;
    if (QStringView(u"”’»").contains(character))
        return wordBefore && !wordAfter ? fits : 0;
    if (QStringView(u"–—•€").contains(character))
        return !letterBefore && !letterAfter ? fits : 0;
    if (character == u'…')
        return letterAfter ? 0 : fits;
    return 0;
}

int wordScore(QStringView text) {
    int score = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index].unicode() >= firstHighByte)
            score += wordScore(text[index], index > 0 ? text[index - 1] : QChar(' '),
                               index + 1 < text.size() ? text[index + 1] : QChar(' '));
    }
    return score;
}

std::optional<QByteArray> toCodePage850(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() < firstHighByte)
            bytes += character.toLatin1();
        else if (const qsizetype index = highHalfOf850.indexOf(character); index >= 0)
            bytes += static_cast<char>(firstHighByte + index);
        else
            return std::nullopt;
    }
    return bytes;
}

} // namespace

QByteArray encodeText(QStringView text) {
    const std::optional<QByteArray> bytes = toCodePage850(text);
    return bytes && decodeText(*bytes) == text ? *bytes : text.toUtf8();
}

QByteArray encodeTextField(QStringView text, qsizetype maxBytes) {
    // No character takes less than a byte, and dropping one can change the encoding of all the others.
    for (qsizetype length = std::min(text.size(), maxBytes); length > 0; --length) {
        if (length < text.size() && text[length].isLowSurrogate())
            continue;
        if (QByteArray bytes = encodeText(text.first(length)); bytes.size() <= maxBytes)
            return bytes;
    }
    return {};
}

QString decodeText(QByteArrayView bytes) {
    std::optional<QString> text = fromUtf8(bytes);
    return text ? *std::move(text) : fromCodePage850(bytes);
}

QString decodeOutsideText(QByteArrayView bytes) {
    if (std::optional<QString> text = fromUtf8(bytes))
        return *std::move(text);
    QString western = fromWindows1252(bytes);
    QString dos = fromCodePage850(bytes);
    // Where both read as well, the file is more likely to come from today's Windows.
    return wordScore(dos) > wordScore(western) ? dos : western;
}

} // namespace platform
