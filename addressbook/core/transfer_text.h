#pragma once

#include "addressbook/core/address.h"

#include <QStringList>

// Addresses as comma-separated text, for other programs.
namespace tkrabook {

/// What a line can be taken apart into, in the order of an exported one.
inline constexpr std::array transferFields = {
    "Last name", "First name", "Title",     "Organization", "Home phone",
    "Fax phone", "Work phone", "Extension", "E-mail",       "Address 1",
    "Address 2", "Address 3",  "Address 4", "Address 5",    "Notes",
};

/// For each of the transferFields the field of the line that fills it, counted from 1; 0 for none.
using ImportPositions = std::array<int, transferFields.size()>;

/// A file that is to be imported.
struct ImportText {
    /// The first line that is not empty, with the line breaks of its fields.
    QString sample;
    /// A comma, semicolon or tab, as the first line shows it.
    char separator = ',';
    QList<QStringList> lines;

    /// The fields of the first line; 0 if it has only one, as such a file is not separated at all.
    int Import_GetFieldCount() const;
};

/// Reads UTF-8, Windows-1252 or code page 850, separated by what the first line holds most often outside
/// quotes. What is not well-formed, such as a file whose quotes were not doubled, is split line by line
/// wherever the separator stands between two quotes.
ImportText readImportText(QByteArrayView bytes);

/// A new address. A position that the line does not reach gives an empty text, and address lines that are
/// empty or blank at the end are left out.
Contact importedContact(const QStringList& line, const ImportPositions& positions);

/// The first of the transferFields that repeats the position of an earlier one, or -1.
int findDuplicate(const ImportPositions& positions);

/// Comma-separated, with its line end. The fifth address field holds the address lines from the fifth on, and
/// a field keeps its line breaks, so that readImportText() gives back each text.
QByteArray exportedLine(const Contact& contact);

} // namespace tkrabook
