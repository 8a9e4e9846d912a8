/*
 * Reads and writes the profile section that holds an address's longer texts, and finds names for
 * new sections. Changes are only collected in a ProfileChanges, which the caller has to commit.
 */
#include "addressbook/core/address_sections.h"

namespace tkrabook {
namespace {

constexpr auto originKey = "szOrigin";

constexpr int base = 36;
constexpr int lastDecimal = 999;
constexpr int valueOfA00 = 10 * base * base;
// 999 decimal names and the 33696 from "A00" to "ZZZ" make 34695, more than there are record
// slots.
constexpr int nameCount = lastDecimal + base * base * base - valueOfA00;

QString sectionName(int number) {
    if (number <= lastDecimal)
        return QString::number(number);
    // Number 1000 gives 12960, which is "A00" in base 36, and the last, 34695, gives 46655, "ZZZ".
    return QString::number(valueOfA00 + number - lastDecimal - 1, base).toUpper();
}

QString readText(const ProfileSection& section, const char* key) {
    QString text;
    GuiProfileReadStrings(section, key, text);
    // Trimming also turns the single blank that storedForm() writes back into an empty text.
    return withoutOuterBlanks(text);
}

/// An empty text would read as a missing one, and a NUL would end it early.
QString storedForm(QString text) {
    text.remove(QChar(0));
    return text.isEmpty() ? " " : text;
}

} // namespace

AddressTexts readTexts(const ProfileSection& section) {
    return {readText(section, "szAddress"), readText(section, "szNotes"), readText(section, originKey)};
}

void writeTexts(ProfileChanges& changes, const QString& pINI, const AddressTexts& texts) {
    GuiProfileWriteStrings(changes, pINI, "szAddress", storedForm(texts.szAddress));
    GuiProfileWriteStrings(changes, pINI, "szNotes", storedForm(texts.szNotes));
    GuiProfileWriteData(changes, pINI, "sValid", true);
    if (!texts.szOrigin.isEmpty())
        GuiProfileWriteStrings(changes, pINI, originKey, texts.szOrigin);
}

void deleteOrigin(ProfileChanges& changes, const ProfileSection& section) {
    if (section.value(originKey))
        GuiProfileDeleteKey(changes, section.name(), originKey);
}

bool isInUse(const ProfileSection& section) {
    bool sValid = false;
    GuiProfileReadData(section, "sValid", sValid);
    return sValid;
}

QString SectionNames::Address_GetNextpINI() {
    while (m_last < nameCount) {
        // m_last moves past taken names too, so no name is tried twice.
        if (QString name = sectionName(++m_last); !m_taken.contains(name))
            return name;
    }
    return {};
}

} // namespace tkrabook
