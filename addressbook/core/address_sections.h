#pragma once

#include "addressbook/core/address.h"
#include "platform/core/profile_changes.h"

#include <QSet>

// The sections of tkraadd.ini, one for each address.
namespace tkrabook {

AddressTexts readTexts(const ProfileSection& section);
/// Also marks the section as being in use.
void writeTexts(ProfileChanges& changes, const QString& pINI, const AddressTexts& texts);
void deleteOrigin(ProfileChanges& changes, const ProfileSection& section);
bool isInUse(const ProfileSection& section);

/// Hands out the names that are free, lowest first: "1" to "999", then "A00", "A01" and so on to "ZZZ",
/// since a record has three characters for one.
class SectionNames {
public:
    explicit SectionNames(QSet<QString> taken) : m_taken(std::move(taken)) {}

    /// Never the same name twice. Empty when there is none left.
    QString Address_GetNextpINI();

private:
    QSet<QString> m_taken;
    int m_last = 0;
};

} // namespace tkrabook
