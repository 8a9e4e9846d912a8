/*
 * Reads and writes separated text with libcsv, which hands over each field and each row end
 * through a callback; these build up a Table.
 */
#include "platform/core/csv.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <csv.h>

inline namespace platform {
namespace {

struct Table {
    QList<QStringList> rows;
    // The fields read since the last row end.
    QStringList openRow;
};

void takeField(void* text, std::size_t size, void* table) {
    // QString::fromUtf8() would drop a byte order mark that begins a field.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    static_cast<Table*>(table)->openRow +=
        utf8(QByteArrayView(static_cast<const char*>(text), static_cast<qsizetype>(size)));
}

// Moves the finished row out and leaves an empty one for the next field.
void endRow(int, void* data) {
    auto* table = static_cast<Table*>(data);
    table->rows += std::exchange(table->openRow, {});
}

} // namespace

std::optional<QList<QStringList>> parseCsv(QByteArrayView utf8, char separator) {
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    const auto release = qScopeGuard([&parser] { csv_free(&parser); });
    csv_set_blk_size(&parser, 1 << 16); // its buffer grows by this much at a time

    Table table;
    const auto size = static_cast<std::size_t>(utf8.size());
    // A count short of the size means a syntax error. csv_fini() delivers the last row if no line
    // end follows it, so "a,b" alone still gives one row. After a failure the rows read so far are
    // dropped.
    if (csv_parse(&parser, utf8.data(), size, takeField, endRow, &table) != size ||
        csv_fini(&parser, takeField, endRow, &table) != 0)
        return std::nullopt;
    return table.rows;
}

QByteArray csvLine(const QStringList& fields) {
    QByteArrayList quoted;
    for (const QString& field : fields) {
        const QByteArray text = field.toUtf8();
        // Room for the worst case, a field of nothing but quotes: one quote takes 2 * 1 + 2 = 4
        // bytes.
        QByteArray bytes(2 * text.size() + 2, Qt::Uninitialized);
        bytes.truncate(csv_write(bytes.data(), bytes.size(), text.constData(), text.size()));
        quoted += bytes;
    }
    return quoted.join(',') + "\r\n";
}

} // namespace platform
