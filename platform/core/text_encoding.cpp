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
    using Flag = QStringDecoder::Flag;
    QStringDecoder utf8(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;

    text.clear();
    for (const uchar byte : bytes)
        text += byte < firstHighByte ? QChar(byte) : highHalfOf850[byte - firstHighByte];
    return text;
}

} // namespace platform
