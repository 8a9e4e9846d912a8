#include "addressbook/core/print/envelope.h"

#include "addressbook/core/book_settings.h"

namespace tkrabook {
namespace {

constexpr QPoint blockStarts[][envelopeBlockCount] = {
    {{0, 5}, {95, 45}, {20, 85}},
    {{0, 5}, {60, 50}, {20, 75}},
    {{0, 5}, {130, 100}, {30, 180}},
};

} // namespace

QPoint blockStart(EnvelopeSize size, EnvelopeBlock block) {
    return blockStarts[static_cast<int>(size)][block];
}

QString envelopeAddress(const Contact& contact) {
    const auto followedBy = [](const QString& text, QChar end) { return text.isEmpty() ? text : text + end; };
    const _ADDRESSES& address = contact.address;
    return followedBy(address.title, ' ') + followedBy(address.firstName, ' ') + address.lastName + '\n' +
           followedBy(address.organization, '\n') + contact.texts.szAddress;
}

QString attentionLine(const QString& text, bool prepend) {
    return prepend && !text.isEmpty() ? "Attn: " + text : text;
}

EnvelopeSettings EnvelopeSettings::read(const Profile& settings) {
    const ProfileSection section = settings.section(bookSection);
    EnvelopeSettings envelope;
    GuiProfileReadStrings(section, "szFonts", envelope.szFonts);
    GuiProfileReadStrings(section, "szReturn", envelope.szReturn);
    GuiProfileReadData(section, "sPrepAttn", envelope.sPrepAttn);
    return envelope;
}

void EnvelopeSettings::write(ProfileChanges& changes) const {
    GuiProfileWriteStrings(changes, bookSection, "szFonts", szFonts);
    if (!szReturn.isEmpty())
        GuiProfileWriteStrings(changes, bookSection, "szReturn", szReturn);
    GuiProfileWriteData(changes, bookSection, "sPrepAttn", sPrepAttn);
}

} // namespace tkrabook
