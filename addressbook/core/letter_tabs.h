#pragma once

#include <QString>

#include <array>

namespace tkrabook {

/// A range of initials, in capitals.
struct LetterTab {
    char first;
    char last;

    /// "A-B"
    QString text() const { return QString("%1-%2").arg(first).arg(last); }

    bool operator==(const LetterTab&) const = default;
};

/// This one also has the names that are empty or begin with anything else.
inline constexpr LetterTab allLetters{'A', 'Z'};

// clang-format off
inline constexpr std::array<LetterTab, 13> letterTabs = {{
    allLetters, {'A', 'B'}, {'C', 'D'}, {'E', 'F'}, {'G', 'H'}, {'I', 'J'}, {'K', 'L'},
    {'M', 'N'}, {'O', 'P'}, {'Q', 'R'}, {'S', 'T'}, {'U', 'W'}, {'X', 'Z'},
}};
// clang-format on

/// The capital A to Z under which the name is filed: that of its first letter without accents or strokes, so
/// "Öztürk" goes under O, "çelik" under C and "Łukasz" under L. '\0' for a name that begins with anything
/// else.
char baseLetter(const QString& name);

/// Whether the tab shows an address with that last name.
bool Addresses_Filter(const QString& lastName, LetterTab tab);

} // namespace tkrabook
