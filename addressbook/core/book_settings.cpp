#include "addressbook/core/book_settings.h"

namespace tkrabook {

// Reads and writes the sort field of the address list as a number, checking its range on the way
// in.
SortField readSortField(const Profile& settings) {
    qint16 sSortField = 0;
    GuiProfileReadData(settings.section(bookSection), "sSortField", sSortField);
    const auto field = static_cast<SortField>(sSortField);
    return field >= SortField::LastName && field <= SortField::WorkTotal ? field : SortField::None;
}

void writeSortField(ProfileChanges& changes, SortField field) {
    // None is -1, so max() stores it as LastName, 0.
    GuiProfileWriteData(changes, bookSection, "sSortField",
                        static_cast<qint16>(std::max(field, SortField::LastName)));
}

} // namespace tkrabook
