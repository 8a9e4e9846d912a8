#include "addressbook/core/letter_tabs.h"

namespace tkrabook {
namespace {

/// Latin capitals that Unicode does not write as a base letter and a mark, with the letter that a reader
/// files them under: Łukasz under L, Østergård under O, Ærø under A. The small ı and ß become I and SS.
constexpr std::pair<char16_t, char> unsplitLetters[] = {
    {u'Æ', 'A'}, {u'Ð', 'D'}, {u'Đ', 'D'}, {u'Ħ', 'H'}, {u'Ł', 'L'}, {u'Ŋ', 'N'},
    {u'Ø', 'O'}, {u'Œ', 'O'}, {u'ẞ', 'S'}, {u'Þ', 'T'}, {u'Ŧ', 'T'},
};

} // namespace

char baseLetter(const QString& name) {
    if (name.isEmpty())
        return '\0';
    // The compatibility form also takes ligatures and wide letters apart: "ﬁ" is "fi", "Ｍ" is "M".
    const QString parts = name.first(name.size() > 1 && name.front().isHighSurrogate() ? 2 : 1)
                              .normalized(QString::NormalizationForm_KD)
                              .toUpper();
    const QChar first = parts.front();
    if (first >= 'A' && first <= 'Z')
        return first.toLatin1();
    for (const auto& [letter, base] : unsplitLetters) {
        if (letter == first)
            return base;
    }
    return '\0';
}

bool Addresses_Filter(const QString& lastName, LetterTab tab) {
    const char initial = baseLetter(lastName);
    return tab == allLetters || (initial >= tab.first && initial <= tab.last);
}

} // namespace tkrabook
