#pragma once

#include "addressbook/core/address.h"
#include "addressbook/core/book_settings.h"
#include "platform/core/profile_keys.h"

#include <QPoint>

namespace tkrabook {

enum class EnvelopeSize { Business, Letter, Manilla };

/// The texts on an envelope, in the order in which they are printed and their fonts are stored.
enum EnvelopeBlock { ReturnBlock, AddressBlock, AttentionBlock, envelopeBlockCount };

/// Where a block begins, in millimetres from the top left of the printable area.
QPoint blockStart(EnvelopeSize size, EnvelopeBlock block);

/// The name with its title, the organization if there is one, and the postal address.
QString envelopeAddress(const Contact& contact);

/// An empty line stays empty.
QString attentionLine(const QString& text, bool prepend);

/// What is kept from one envelope to the next, in section PMBook of tkraall.ini.
struct EnvelopeSettings {
    static constexpr auto sectionName = bookSection;

    /// One for each block.
    QStringList szFonts = QStringList(envelopeBlockCount, "12.Courier");
    QString szReturn;
    bool sPrepAttn = false;

    static void forEachKey(auto& self, const auto& key) {
        key("szFonts", self.szFonts);
        key("szReturn", self.szReturn);
        key("sPrepAttn", self.sPrepAttn);
    }
    void read(const ProfileSection& section) { readKeys(section, *this); }
    /// An empty return address leaves the stored one, so that one envelope can go without.
    void write(ProfileChanges& changes) const;
};

} // namespace tkrabook
