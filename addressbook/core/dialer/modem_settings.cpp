/*
 * Translates the modem settings between memory and the profile, where a single blank stands for an
 * empty szModemInit, and tidies a typed predial string.
 */
#include "addressbook/core/dialer/modem_settings.h"

namespace tkrabook {
namespace {

constexpr auto noPredial = " ";

} // namespace

void ModemSettings::read(const ProfileSection& section) {
    readKeys(section, *this);
    if (szModemInit == noPredial)
        szModemInit.clear();
}

void ModemSettings::write(ProfileChanges& changes) const {
    ModemSettings stored = *this;
    if (stored.szModemInit.isEmpty())
        stored.szModemInit = noPredial;
    writeKeys(changes, stored);
}

// Capitals come first, since the comparisons match only those: "atdt" becomes "ATDT", then "DT",
// then nothing.
QString cleanPredial(const QString& typed) {
    QString predial = typed.toUpper();
    if (predial.startsWith("AT"))
        predial.remove(0, 2);
    if (predial.endsWith("DT") || predial.endsWith("DP"))
        predial.chop(2);
    return predial.remove('Z');
}

} // namespace tkrabook
