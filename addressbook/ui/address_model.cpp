/*
 * Turns the store's addresses into table rows in two stages: m_sorted is a sorted copy of them,
 * and m_shown lists the positions in it that the current tab admits. A change in the store or of
 * the sort field rebuilds both, a new tab only the second, and either way inside a model reset, so
 * that views drop what they knew of the old rows. One constant table ties a column to its title,
 * its sort field and the member it prints, and serves cells, headers and widths alike.
 */
#include "addressbook/ui/address_model.h"

#include "tkraall.h"

#include <variant>

namespace tkrabook {
namespace {

using Text = QString _ADDRESSES::*;

// Two member pointers make one path: the first picks the home or work statistics, the second a
// time within them.
struct Figure {
    CallStatistics _ADDRESSES::*calls;
    /// Null for the date.
    CallTime CallStatistics::*time;
};

struct Column {
    const char* title;
    SortField sortField;
    std::variant<Text, Figure> contents;
};

// The position in this table is the column number, and AddressList draws its lines by which
// columns are neighbours, so the order matters there too. A title starting with a line break
// leaves the upper line to the group name: "Home" stands over Date, and Time follows on the lower
// line.
constexpr Column columns[] = {
    {"Name", SortField::LastName, &_ADDRESSES::lastName},
    {"", SortField::FirstName, &_ADDRESSES::firstName},
    {"Organization", SortField::Organization, &_ADDRESSES::organization},
    {"Home Phone", SortField::HomePhone, &_ADDRESSES::homePhone},
    {"Business Phone", SortField::WorkPhone, &_ADDRESSES::workPhone},
    {"Extension", SortField::None, &_ADDRESSES::extension},
    {"Fax", SortField::Fax, &_ADDRESSES::faxPhone},
    {"E-mail", SortField::Email, &_ADDRESSES::email},
    {"Home\nDate", SortField::HomeDate, Figure{&_ADDRESSES::home, nullptr}},
    {"\nTime", SortField::HomeTime, Figure{&_ADDRESSES::home, &CallStatistics::time}},
    {"\nDuration", SortField::HomeDuration, Figure{&_ADDRESSES::home, &CallStatistics::duration}},
    {"\nTotal", SortField::HomeTotal, Figure{&_ADDRESSES::home, &CallStatistics::total}},
    {"Work\nDate", SortField::WorkDate, Figure{&_ADDRESSES::work, nullptr}},
    {"\nTime", SortField::WorkTime, Figure{&_ADDRESSES::work, &CallStatistics::time}},
    {"\nDuration", SortField::WorkDuration, Figure{&_ADDRESSES::work, &CallStatistics::duration}},
    {"\nTotal", SortField::WorkTotal, Figure{&_ADDRESSES::work, &CallStatistics::total}},
};

QString cellText(const _ADDRESSES& address, const Column& column) {
    // get_if() returns a pointer to the member pointer, hence two stars: one reaches the member
    // pointer, the other the member.
    if (const Text* text = std::get_if<Text>(&column.contents))
        return address.**text;
    const auto& figure = std::get<Figure>(column.contents);
    const CallStatistics& calls = address.*figure.calls;
    if (!figure.time)
        return tkraall::national().fullDate(calls.date.year, calls.date.month, calls.date.day);
    const QString time = (calls.*figure.time).toString();
    // Only the time of day takes the national separator: with "." for sTime, 14:05 becomes 14.05.
    // Durations and totals keep the colon.
    return figure.time == &CallStatistics::time ? QString(time).replace(':', tkraall::national().sTime)
                                                : time;
}

/// Laying out every cell of a large book would take seconds, so the characters' own widths pick the widest.
QString widestText(const QList<_ADDRESSES>& addresses, Text text, const QFontMetrics& metrics) {
    // Indexed by UTF-16 code unit, with -1 for one not measured yet. A first "z", which is 122,
    // grows it to 123 entries.
    std::vector<int> advances;
    QString widest;
    int greatestWidth = 0;
    for (const _ADDRESSES& address : addresses) {
        int width = 0;
        for (const QChar character : address.*text) {
            if (character.unicode() >= advances.size())
                advances.resize(character.unicode() + 1, -1);
            // The reference is taken after the resize, which may move the elements.
            int& advance = advances[character.unicode()];
            if (advance < 0)
                advance = metrics.horizontalAdvance(character);
            width += advance;
        }
        // Of equally wide texts the first is kept, and with no text wider than 0 the result stays
        // empty.
        if (width > greatestWidth) {
            greatestWidth = width;
            widest = address.*text;
        }
    }
    return widest;
}

} // namespace

AddressModel::AddressModel(const AddressStore& store, SortField sortField, QObject* parent)
    : QAbstractTableModel(parent), m_store(store), m_sortField(sortField) {
    connect(&store, &AddressStore::changed, this, &AddressModel::reload);
    // The store may already hold addresses, and its signal tells only of later changes.
    reload();
}

void AddressModel::Addresses_Sort(SortField field) {
    m_sortField = field;
    reload();
}

void AddressModel::Addresses_ApplyTab(LetterTab tab) {
    beginResetModel();
    m_tab = tab;
    // The tab does not affect the order, so the sorted copy is kept.
    filter();
    endResetModel();
}

void AddressModel::reload() {
    beginResetModel();
    // From here until filter() is done, m_shown holds positions in the old list, so both steps
    // belong inside the same reset.
    m_sorted = SortRecords(m_store.addresses(), m_sortField);
    filter();
    endResetModel();
}

// Positions are collected in rising order, which keeps the sorting. If the tab admits the second
// and third of three addresses, m_shown is {1, 2} and row 0 is the second address.
void AddressModel::filter() {
    m_shown.clear();
    for (int index = 0; index < m_sorted.size(); ++index) {
        if (Addresses_Filter(m_sorted.at(index).lastName, m_tab))
            m_shown += index;
    }
}

qint16 AddressModel::recordAt(int row) const {
    return row >= 0 && row < m_shown.size() ? m_sorted[m_shown[row]].recordNumber : noRecord;
}

int AddressModel::rowOf(qint16 recordNumber) const {
    for (int row = 0; row < m_shown.size(); ++row) {
        if (recordAt(row) == recordNumber)
            return row;
    }
    return -1;
}

SortField AddressModel::sortFieldOf(int column) {
    // The column is not checked, so callers must pass an existing one; headerData() tests its
    // section first.
    return columns[column].sortField;
}

int AddressModel::widestCell(int column, const QFontMetrics& metrics) const {
    if (const Text* text = std::get_if<Text>(&columns[column].contents))
        return metrics.horizontalAdvance(widestText(m_sorted, *text, metrics));
    // Call figures are not measured per address. One made-up record with long values stands for
    // them, and goes through cellText() so that the national formats count.
    const CallStatistics longest{{28, 12, 2000}, {20, 0, 0}, {200, 0, 0}, {200, 0, 0}};
    return metrics.horizontalAdvance(cellText({.home = longest, .work = longest}, columns[column]));
}

int AddressModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_shown.size();
}

int AddressModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::ssize(columns);
}

QVariant AddressModel::data(const QModelIndex& index, int role) const {
    // A view asks about its current cell even when it has none, as Ctrl+C does in an empty list.
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The row leads to a position, and that to the address: with m_shown {1, 4}, row 1 shows the
    // fifth sorted address.
    return cellText(m_sorted[m_shown[index.row()]], columns[index.column()]);
}

QVariant AddressModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= std::ssize(columns))
        return {};
    // This column's visible title is empty, which would leave a screen reader with nothing to say.
    if (role == Qt::AccessibleTextRole && sortFieldOf(section) == SortField::FirstName)
        return "First name";
    return role == Qt::DisplayRole ? columns[section].title : QVariant();
}

} // namespace tkrabook
