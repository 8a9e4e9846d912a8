/*
 * Checks how text becomes stored bytes and comes back: which encoding is chosen, that decoding
 * undoes it, how bytes from elsewhere are read and how a text is cut to a field. The cases go
 * through encodeText and decodeText in both directions, so a change to one has to be matched in
 * the other.
 */
#include "platform/core/text_encoding.h"
#include "tests/rig/code_pages.h"
#include "tests/rig/qt_values.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, UsesCodePage850WhereverItReadsBackTheSame) {
    // One character that code page 850 lacks turns the whole text into UTF-8: "5 €" becomes 35 20
    // e2 82 ac.
    const std::pair<QString, QByteArray> cases[] = {
        {"plain\t", "706c61696e09"},
        {"÷", "f6"},
        {"Müller\u00A0", "4d816c6c6572ff"},
        {"5 €", "3520e282ac"},
        {"├ñ", "e2949cc3b1"}, // in code page 850 these two would be the UTF-8 of "ä"
        {QString("😀"), "f09f9880"},
        {QString(QChar::ByteOrderMark) + 'x', "efbbbf78"},
    };
    for (const auto& [text, hex] : cases) {
        EXPECT_EQ(encodeText(text).toHex(), hex) << text;
        EXPECT_EQ(decodeText(QByteArray::fromHex(hex)), text);
    }
}

TEST(TextEncoding, EveryPairOfOldCharactersSurvives) {
    for (int first = 0x80; first <= 0xFF; ++first) {
        for (int second = 0x80; second <= 0xFF; ++second) {
            // A lone byte from 0x80 up is not valid UTF-8, so it is read as an old character; only
            // the pair could be mistaken for UTF-8.
            const QString text =
                decodeText(QByteArray(1, char(first))) + decodeText(QByteArray(1, char(second)));
            ASSERT_EQ(text.size(), 2);
            ASSERT_EQ(decodeText(encodeText(text)), text);
        }
    }
}

TEST(TextEncoding, AnOutsideTextIsReadInTheCodePageInWhichItMakesWords) {
    const QStringList inBoth = QString("Müller|Jörg|Café|CAFÉ|Süß|Straße|Größe|Fuß|Fußball|Suárez|Sánchez|"
                                       "Çelik|Ærø|Noël|François|São Paulo|Ibáñez|Genève|5 °C|Øster|dîner|"
                                       "Søren Østergård")
                                   .split('|');
    for (const QString& text : inBoth) {
        for (const char* codePage : {"CP1252", "IBM850"})
            EXPECT_EQ(decodeOutsideText(rig::inCodePage(text, codePage)), text) << codePage;
    }
    for (const QString text : {"O’Brien", "“Hi”", "10–12 €", "Œuvre", "wait…", "« Salut »"})
        EXPECT_EQ(decodeOutsideText(rig::inCodePage(text, "CP1252")), text);
    for (const QString text : {"Müller", "山田", "\uFEFFZoë"})
        EXPECT_EQ(decodeOutsideText(text.toUtf8()), text);
}

TEST(TextEncoding, AFieldIsCutBetweenCharacters) {
    // The room counts bytes. "äöü€" needs UTF-8, where the umlauts alone take 6 bytes, but once
    // the euro sign is dropped they fit code page 850 in 3.
    const std::tuple<QString, int, QString> cases[] = {
        {"äöü", 3, "äöü"}, {"äöü€", 5, "äöü"}, {"日本語", 8, "日本"}, {"a😀", 4, "a"}, {"€", 2, ""},
    };
    for (const auto& [text, room, kept] : cases)
        EXPECT_EQ(decodeText(encodeTextField(text, room)), kept);
}

} // namespace
