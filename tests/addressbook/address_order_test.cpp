/*
 * Checks the order in which the address book sorts its records and the letter under which it files
 * a name. Sorting follows a locale, while filing reduces a name to one plain letter from A to Z,
 * or to none.
 */
#include "addressbook/core/address_order.h"
#include "addressbook/core/letter_tabs.h"
#include "tests/rig/qt_values.h"

#include <gmock/gmock.h>

namespace tkrabook {
namespace {

QStringList lastNames(const QList<_ADDRESSES>& addresses) {
    QStringList names;
    for (const _ADDRESSES& address : addresses)
        names += address.lastName;
    return names;
}

TEST(AddressOrder, NamesGoByTheUsersLanguageWithoutRegardToCase) {
    QList<_ADDRESSES> book;
    for (const char* name : {"Zeta", "Öztürk", "abel", "de Vries", "", "Ozturk", "Abel", "Çelik", "Łukasz",
                             "lutz", "Ärger", "ander", "Dean", "Oz"})
        book += {.lastName = name};
    // The two spellings abel and Abel keep the order they have in the book.
    const QStringList alphabet = {"",     "abel",   "Abel", "ander", "Ärger",  "Çelik",  "de Vries",
                                  "Dean", "Łukasz", "lutz", "Oz",    "Ozturk", "Öztürk", "Zeta"};
    // In Swedish Ä and Ö are letters of their own after Z, whereas Ç still goes with C and Ł with
    // L.
    const QStringList swedish = {"",       "abel", "Abel", "ander",  "Çelik", "de Vries", "Dean",
                                 "Łukasz", "lutz", "Oz",   "Ozturk", "Zeta",  "Ärger",    "Öztürk"};
    const std::pair<const char*, QStringList> cases[] = {
        {"de_DE", alphabet}, {"en_GB", alphabet}, {"C", alphabet}, {"sv_SE", swedish}};
    for (const auto& [locale, order] : cases)
        EXPECT_EQ(lastNames(SortRecords(book, SortField::LastName, QLocale(locale))), order) << locale;
}

TEST(AddressOrder, EveryTextColumnGoesByLanguageAndEveryFigureByValue) {
    QList<_ADDRESSES> book = {{.organization = "Zoo", .home = {.time = {10, 0, 0}}},
                              {.organization = "ärzte", .home = {.time = {9, 5, 0}}}};
    EXPECT_EQ(SortRecords(book, SortField::Organization, QLocale("de_DE")).first().organization, "ärzte");
    // By value 9:05 comes before 10:00; as text, "10" would come before "9".
    EXPECT_EQ(SortRecords(book, SortField::HomeTime).first().organization, "ärzte");
    // Without a field the records stay in the order of the book.
    EXPECT_EQ(SortRecords(book, SortField::None).first().organization, "Zoo");
}

TEST(LetterTabs, ANameIsFiledUnderItsFirstLettersBaseLetter) {
    // An accent, a ligature, a full-width form or a dotless ı still leads to a letter; a digit, an
    // apostrophe, Greek and an emoji lead to '\0'.
    const std::pair<const char*, char> cases[] = {
        {"Öztürk", 'O'},    {"çelik", 'C'},     {"Łukasz", 'L'}, {"ørsted", 'O'}, {"Ærø", 'A'},
        {"Đorđević", 'D'},  {"Þór", 'T'},       {"İnce", 'I'},   {"ıldız", 'I'},  {"ßmann", 'S'},
        {"ﬁnch", 'F'},      {"Ｍüller", 'M'},   {"walker", 'W'}, {"3M", '\0'},    {"", '\0'},
        {"'t Hooft", '\0'}, {"Σωκράτης", '\0'}, {"😀", '\0'},
    };
    for (const auto& [name, letter] : cases)
        EXPECT_EQ(baseLetter(name), letter) << name;
    EXPECT_EQ(baseLetter(QString(QChar(0xD83D))), '\0') << "half a character, as a cut text may end";

    EXPECT_TRUE(Addresses_Filter("Öztürk", {'O', 'P'}));
    EXPECT_FALSE(Addresses_Filter("Öztürk", {'M', 'N'}));
    // allLetters also lets a name through that has no base letter.
    EXPECT_TRUE(Addresses_Filter("3M", allLetters));
}

} // namespace
} // namespace tkrabook
