#pragma once

#include <QString>

#include <array>

namespace tkrabook {

struct CallDate {
    qint16 day = 1;
    qint16 month = 1;
    qint16 year = 1995;

    bool operator==(const CallDate&) const = default;
};

/// A time of day or a length of time.
struct CallTime {
    qint16 hours = 0;
    qint16 minutes = 0;
    qint16 seconds = 0;

    int inSeconds() const { return (hours * 60 + minutes) * 60 + seconds; }
    /// "00:05:03", or "120:00:00"
    QString toString() const;

    bool operator==(const CallTime&) const = default;
};

/// The calls to one phone. The defaults mean that there has been none.
struct CallStatistics {
    // The last call:
    CallDate date;
    CallTime time;
    CallTime duration;
    // All calls:
    CallTime total;

    bool operator==(const CallStatistics&) const = default;
};

/// The record number of an address that is not stored, or was not found.
inline constexpr qint16 noRecord = -1;

/// One record of tkraadd.dat. The defaults are those of a new address.
struct _ADDRESSES {
    qint16 recordNumber = noRecord;
    /// 1 for an address, 0 for a free slot.
    qint16 valid = 1;
    QString lastName;
    QString firstName;
    QString title;
    QString organization;
    QString homePhone;
    QString faxPhone;
    QString workPhone;
    QString extension;
    QString email;
    /// The section of tkraadd.ini that holds its AddressTexts. The store chooses it.
    QString pINI;
    CallStatistics home;
    CallStatistics work;

    bool operator==(const _ADDRESSES&) const = default;
};

/// One of the texts that the user enters, and the bytes that a record has for it.
struct TextField {
    QString _ADDRESSES::*text;
    int width;

    /// Whether the field holds all of `candidate`. Outside code page 850 a character takes several bytes.
    bool holds(const QString& candidate) const;
};

/// In the order of the record, the entry dialog and an exported line.
inline constexpr std::array<TextField, 9> textFields = {{
    {&_ADDRESSES::lastName, 35},
    {&_ADDRESSES::firstName, 35},
    {&_ADDRESSES::title, 10},
    {&_ADDRESSES::organization, 100},
    {&_ADDRESSES::homePhone, 25},
    {&_ADDRESSES::faxPhone, 25},
    {&_ADDRESSES::workPhone, 25},
    {&_ADDRESSES::extension, 10},
    {&_ADDRESSES::email, 50},
}};

/// What has no fixed length, and so lies in tkraadd.ini. Lines are separated by "\n".
struct AddressTexts {
    QString szAddress;
    QString szNotes;
    /// Which record of the old address file it was made from; set only until that file is converted in full.
    QString szOrigin;

    bool operator==(const AddressTexts&) const = default;
};

/// All that is known of one address.
struct Contact {
    _ADDRESSES address;
    AddressTexts texts;

    bool operator==(const Contact&) const = default;
};

/// The text without the blanks at either end. Unlike QString::trimmed() it leaves line ends and tabs.
QString withoutOuterBlanks(const QString& text);

} // namespace tkrabook
