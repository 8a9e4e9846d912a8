#pragma once

#include "addressbook/core/book_settings.h"
#include "platform/core/profile_keys.h"

namespace tkrabook {

/// How the modem is reached and told to dial: three keys of section PMBook in tkraall.ini.
struct ModemSettings {
    static constexpr auto sectionName = bookSection;
    static constexpr int highestPort = 4;
    static constexpr int longestPredial = 32;

    /// 0 until a port has been chosen.
    qint16 sCOM = 0;
    /// Pulses instead of tones.
    bool sATDP = false;
    /// What goes between "AT" and the dial command; empty for nothing.
    QString szModemInit;

    static void forEachKey(auto& self, const auto& key) {
        key("szModemInit", self.szModemInit);
        key("sATDP", self.sATDP);
        key("sCOM", self.sCOM);
    }
    void read(const ProfileSection& section);
    void write(ProfileChanges& changes) const;
};

/// What is kept of a typed predial string: "atx4dt" gives "X4". The dialer adds the "AT" and the dial
/// command itself, and a "Z" would reset the modem and make it ignore the rest of the line.
QString cleanPredial(const QString& typed);

} // namespace tkrabook
