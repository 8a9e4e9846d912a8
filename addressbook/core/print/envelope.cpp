/*
 * Supplies the texts and positions for printing an envelope, and stores the settings that carry
 * over to the next one.
 */
#include "addressbook/core/print/envelope.h"

namespace tkrabook {
namespace {

// Rows follow the order of EnvelopeSize and columns that of EnvelopeBlock, so a change to either
// enum must be made here too.
constexpr QPoint blockStarts[][envelopeBlockCount] = {
    {{0, 5}, {95, 45}, {20, 85}},
    {{0, 5}, {60, 50}, {20, 75}},
    {{0, 5}, {130, 100}, {30, 180}},
};

} // namespace

QPoint blockStart(EnvelopeSize size, EnvelopeBlock block) {
    return blockStarts[static_cast<int>(size)][block];
}

// The title and first name bring their own blank and the organization its own line end, so an
// empty one leaves no gap.
QString envelopeAddress(const Contact& contact) {
    const auto followedBy = [](const QString& text, QChar end) { return text.isEmpty() ? text : text + end; };
    const _ADDRESSES& address = contact.address;
    return followedBy(address.title, ' ') + followedBy(address.firstName, ' ') + address.lastName + '\n' +
           followedBy(address.organization, '\n') + contact.texts.szAddress;
}

QString attentionLine(const QString& text, bool prepend) {
    return prepend && !text.isEmpty() ? "Attn: " + text : text;
}

void EnvelopeSettings::write(ProfileChanges& changes) const {
    forEachKey(*this, [this, &changes](const char* key, const auto& field) {
        // All keys but an empty return address.
        if (static_cast<const void*>(&field) != &szReturn || !szReturn.isEmpty())
            writeKey(changes, sectionName, key, field);
    });
}

} // namespace tkrabook
