#include "addressbook/core/dialer/modem_settings.h"

#include "addressbook/core/book_settings.h"

namespace tkrabook {
namespace {

constexpr auto noPredial = " ";

} // namespace

ModemSettings ModemSettings::read(const Profile& settings) {
    const ProfileSection section = settings.section(bookSection);
    ModemSettings modem;
    GuiProfileReadData(section, "sCOM", modem.sCOM);
    GuiProfileReadData(section, "sATDP", modem.sATDP);
    GuiProfileReadStrings(section, "szModemInit", modem.szModemInit);
    if (modem.szModemInit == noPredial)
        modem.szModemInit.clear();
    return modem;
}

void ModemSettings::write(ProfileChanges& changes) const {
    GuiProfileWriteStrings(changes, bookSection, "szModemInit",
                           szModemInit.isEmpty() ? noPredial : szModemInit);
    GuiProfileWriteData(changes, bookSection, "sATDP", sATDP);
    GuiProfileWriteData(changes, bookSection, "sCOM", sCOM);
}

QString cleanPredial(const QString& typed) {
    QString predial = typed.toUpper();
    if (predial.startsWith("AT"))
        predial.remove(0, 2);
    if (predial.endsWith("DT") || predial.endsWith("DP"))
        predial.chop(2);
    return predial.remove('Z');
}

} // namespace tkrabook
