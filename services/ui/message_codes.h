#pragma once

#include "platform/ui/message_box.h"

#include <array>
#include <string_view>

// The short codes by which MBox() is told its buttons and its icon, such as "yn" and "q". They are read
// when the call is compiled: a code that means nothing, such as "yc", does not compile, where it would
// otherwise give a box with other buttons or no icon.
namespace tkraall {

namespace codes {

/// Not defined: reaching it stops the compiler, which names it in its message.
void unknownMessageBoxCode();

/// In either case, as "YN" or "yn".
consteval bool sameCode(const char* code, std::string_view known) {
    std::size_t index = 0;
    for (; code[index] != '\0'; ++index) {
        const char lower =
            code[index] >= 'A' && code[index] <= 'Z' ? char(code[index] - 'A' + 'a') : code[index];
        if (index >= known.size() || lower != known[index])
            return false;
    }
    return index == known.size();
}

} // namespace codes

/// "ok", "okc", "e", "ec", "rc", "ari", "yn" or "ync".
class MBoxButtons {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a call names its buttons by their code
    consteval MBoxButtons(const char* code) {
        for (const Set& set : sets) {
            if (codes::sameCode(code, set.code)) {
                m_answers = set.answers;
                return;
            }
        }
        codes::unknownMessageBoxCode();
    }

    QList<Answer> answers() const {
        QList<Answer> answers;
        for (const Answer answer : m_answers) {
            if (answer != Answer{})
                answers.append(answer);
        }
        return answers;
    }

private:
    using Answers = std::array<Answer, 3>;
    struct Set {
        std::string_view code;
        Answers answers;
    };
    static constexpr Set sets[] = {
        {"ok", {MBID_OK}},
        {"okc", {MBID_OK, MBID_CANCEL}},
        {"e", {MBID_ENTER}},
        {"ec", {MBID_ENTER, MBID_CANCEL}},
        {"rc", {MBID_RETRY, MBID_CANCEL}},
        {"ari", {MBID_ABORT, MBID_RETRY, MBID_IGNORE}},
        {"yn", {MBID_YES, MBID_NO}},
        {"ync", {MBID_YES, MBID_NO, MBID_CANCEL}},
    };

    Answers m_answers{};
};

/// "i", "q", "w" or "e": information, question, warning or error.
class MBoxIcon {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a call names its icon by its code
    consteval MBoxIcon(const char* code) {
        for (const auto& [known, icon] : icons) {
            if (codes::sameCode(code, known)) {
                m_icon = icon;
                return;
            }
        }
        codes::unknownMessageBoxCode();
    }

    QMessageBox::Icon icon() const { return m_icon; }

private:
    static constexpr std::pair<std::string_view, QMessageBox::Icon> icons[] = {
        {"i", QMessageBox::Information},
        {"q", QMessageBox::Question},
        {"w", QMessageBox::Warning},
        {"e", QMessageBox::Critical},
    };

    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};

} // namespace tkraall
