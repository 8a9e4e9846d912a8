/*
 * Turns edits into steps appended to a list that the caller owns, in the order of the calls; the
 * file itself is not touched here. Texts become bytes on the way: each is encoded and closed with
 * a NUL, the form that GuiProfileReadStrings takes apart.
 */
#include "platform/core/profile_changes.h"

#include "platform/core/text_encoding.h"

inline namespace platform {

void GuiProfileWriteStrings(ProfileChanges& changes, const QString& section, const QString& key,
                            const QString& text) {
    // The braces pick the list overload; a single text is stored exactly like a list of one.
    GuiProfileWriteStrings(changes, section, key, QStringList{text});
}

void GuiProfileWriteStrings(ProfileChanges& changes, const QString& section, const QString& key,
                            const QStringList& texts) {
    QByteArray bytes;
    // Each text is a copy because remove() edits in place. An empty list still writes the key,
    // with no bytes.
    for (QString text : texts) {
        // A NUL inside a text would hide all that follows it from the reader.
        bytes += encodeText(text.remove(QChar::Null)) + '\0';
    }
    changes.push_back({ProfileChange::Kind::Write, section, key, bytes});
}

void GuiProfileDeleteKey(ProfileChanges& changes, const QString& section, const QString& key) {
    changes.push_back({ProfileChange::Kind::DeleteKey, section, key, {}});
}

void GuiProfileDeleteApp(ProfileChanges& changes, const QString& section) {
    changes.push_back({ProfileChange::Kind::DeleteSection, section, {}, {}});
}

void requireNewSection(ProfileChanges& changes, const QString& section) {
    changes.push_back({ProfileChange::Kind::RequireNewSection, section, {}, {}});
}

} // namespace platform
