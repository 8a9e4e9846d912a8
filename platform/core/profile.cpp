/*
 * Keeps sections of keys and values in an SQLite table, over one connection that the reading and
 * committing methods share under a mutex. The constructor opens the file and, if it is damaged,
 * salvages its rows, sets it aside and commits the rows to a new one. Later calls go through
 * open() first, which returns at once while there is a connection and otherwise tries again. A
 * list of changes is applied in one transaction, so it takes effect whole or not at all.
 */
#include "platform/core/profile.h"

#include "platform/core/files.h"
#include "platform/core/sqlite_connection.h"

#include <QFile>
#include <QHash>

#include <algorithm>

inline namespace platform {
namespace {

using Row = SqliteConnection::Row;

// Both the upsert and RequireNewSection in apply() rest on the UNIQUE constraint.
constexpr auto createTable =
    "CREATE TABLE IF NOT EXISTS items (id INTEGER PRIMARY KEY, section TEXT NOT NULL, key TEXT NOT NULL, "
    "value BLOB NOT NULL, UNIQUE (section, key))";
constexpr auto selectAll = "SELECT section, key, value FROM items ORDER BY id";

bool apply(SqliteConnection& connection, const ProfileChange& change) {
    // SQLite never holds a blob equal to a text, so the statements cast these bytes to text.
    const QByteArray section = change.section.toUtf8();
    const QByteArray key = change.key.toUtf8();
    switch (change.kind) {
    case ProfileChange::Kind::Write:
        // The row keeps its id, and with it its place in listings. An unchanged value costs no write.
        return connection.run(
            "INSERT INTO items (section, key, value) VALUES (CAST(? AS TEXT), CAST(? AS TEXT), ?) "
            "ON CONFLICT (section, key) DO UPDATE SET value = excluded.value WHERE value <> excluded.value",
            {section, key, change.value});
    case ProfileChange::Kind::DeleteKey:
        return connection.run("DELETE FROM items WHERE section = CAST(? AS TEXT) AND key = CAST(? AS TEXT)",
                              {section, key});
    case ProfileChange::Kind::DeleteSection:
        return connection.run("DELETE FROM items WHERE section = CAST(? AS TEXT)", {section});
    // It fails the whole commit if the section has rows, so it must come before the changes that
    // fill that section.
    case ProfileChange::Kind::RequireNewSection:
        // Copying the section onto itself breaks the table's uniqueness, unless there is nothing to copy.
        return connection.run("INSERT INTO items (section, key, value) "
                              "SELECT section, key, value FROM items WHERE section = CAST(? AS TEXT)",
                              {section});
    }
    return false;
}

/// The rows before and behind the first damaged page.
ProfileChanges salvage(const QString& path) {
    ProfileChanges rows;
    const auto keep = [&rows](Row row) {
        // Stored as writes, so that recover() can pass them straight to commit().
        rows.push_back({ProfileChange::Kind::Write, QString::fromUtf8(row[0]), QString::fromUtf8(row[1]),
                        row[2].toByteArray()});
    };
    SqliteConnection connection(path);
    connection.run("PRAGMA writable_schema = ON"); // lets a file that was cut off be read at all
    // If rows 4 to 6 of 9 cannot be read, the first pass gives 1, 2, 3 and the second 9, 8, 7,
    // which is turned round to 7, 8, 9. A row met twice does no harm, as its second write finds
    // the same value.
    if (!connection.run(selectAll, {}, keep)) {
        const auto fromTheFront = std::ssize(rows);
        connection.run("SELECT section, key, value FROM items ORDER BY id DESC", {}, keep);
        std::reverse(rows.begin() + fromTheFront, rows.end());
    }
    return rows;
}

} // namespace

Profile::Profile(QString path) : m_path(std::move(path)) {
    // Only the constructor recovers; damage found by a later open() is just returned as a failure.
    m_opening = open();
    if (m_isDamaged)
        m_opening = recover();
}

Profile::~Profile() = default;

// Outside the constructor, the caller must hold m_mutex.
Status Profile::open() const {
    if (m_connection)
        return Status::success(m_path);

    // A missing file has size 0 as well, so it gets its table just as an empty one does.
    const bool isNew = QFile(m_path).size() == 0;
    auto connection = std::make_unique<SqliteConnection>(m_path);
    bool isSound = true;
    // The check reports damage in a row while the statement itself succeeds, hence the separate
    // flag. The last SELECT fetches nothing, but fails if the table or a column is missing.
    const bool opened =
        connection->run("PRAGMA synchronous = EXTRA") && (!isNew || connection->run(createTable)) &&
        connection->run("PRAGMA quick_check(1)", {}, [&isSound](Row row) { isSound = row[0] == "ok"; }) &&
        connection->run("SELECT id, section, key, value FROM items LIMIT 0");

    // A failure of another kind must not count as damage, or a file that merely could not be
    // opened would be set aside.
    m_isDamaged = !isSound || (!opened && connection->failedOnContents());
    if (m_isDamaged)
        return Status::cannotRead(m_path, "It is damaged");
    if (!opened) {
        return isNew ? Status::cannotWrite(m_path, connection->failureReason())
                     : Status::cannotRead(m_path, connection->failureReason());
    }
    m_connection = std::move(connection);
    ++m_openings;
    return Status::success(m_path);
}

Status Profile::recover() {
    const ProfileChanges rows = salvage(m_path);
    Status news = setAsideDamaged(m_path);
    // The file could not be moved, and a commit now would write into the damaged one.
    if (QFile::exists(m_path))
        return news;
    // There is no connection yet, so commit() opens a new file and makes its table, even when no
    // rows were salvaged.
    if (const Status carriedOver = commit(rows); !carriedOver)
        return Status::cannotWrite(m_path, news.message() + "\n\n" + carriedOver.reason());
    return news;
}

Status Profile::readStatus(bool succeeded) const {
    return succeeded ? Status::success(m_path) : Status::cannotRead(m_path, m_connection->failureReason());
}

ProfileSection Profile::section(const QString& name, Status* status) const {
    const std::scoped_lock lock(m_mutex);
    ProfileSection section(name);
    Status result = open();
    // A name without rows gives an empty section and success.
    if (result) {
        result = readStatus(
            m_connection->run("SELECT key, value FROM items WHERE section = CAST(? AS TEXT) ORDER BY id",
                              {name.toUtf8()}, [&section](Row row) { section.append(row[0], row[1]); }));
    }
    if (status)
        *status = result;
    return section;
}

std::vector<ProfileSection> Profile::sections(Status* status) const {
    const std::scoped_lock lock(m_mutex);
    std::vector<ProfileSection> sections;
    QHash<QByteArray, std::size_t> indexOf;
    // A section's rows nearly always lie together. They are gathered here, in room that is used again for
    // each, and handed over at their end, so that a section is allocated once rather than grown row by row.
    QByteArray currentName;
    ProfileSection current;
    const auto handOver = [&] {
        if (current.isEmpty())
            return;
        // The default, one past the last index, marks a name not met before. Rows of A, B and A
        // again thus give two sections, with the late items added to the first.
        const std::size_t index = indexOf.value(currentName, sections.size());
        if (index == sections.size()) {
            indexOf.insert(currentName, index);
            sections.emplace_back(QString::fromUtf8(currentName));
        }
        sections[index].takeItemsOf(current);
    };
    const auto take = [&](Row row) {
        const QByteArrayView name = row[0];
        if (current.isEmpty() || name.size() != currentName.size() ||
            !std::equal(name.begin(), name.end(), currentName.constBegin())) {
            handOver();
            currentName = name.toByteArray();
        }
        current.append(row[1], row[2]);
    };
    Status result = open();
    if (result) {
        result = readStatus(m_connection->run(selectAll, {}, take));
        // No further row follows to hand over the last section. After a failed read this also
        // keeps what was gathered so far.
        handOver();
    }
    if (status)
        *status = result;
    return sections;
}

std::optional<qint64> Profile::version() const {
    const std::scoped_lock lock(m_mutex);
    // Stays empty if the file cannot be opened. The counter moves when another connection commits,
    // not for commits made through this one.
    std::optional<qint64> version;
    // SQLite's counter means nothing beyond one connection.
    const auto take = [&](Row row) { version = (m_openings << 32) + row[0].toByteArray().toUInt(); };
    if (open())
        m_connection->run("PRAGMA data_version", {}, take);
    return version;
}

Status Profile::commit(const ProfileChanges& changes) {
    const std::scoped_lock lock(m_mutex);
    if (m_connection && m_connection->isReadOnly())
        m_connection.reset(); // the user may have made the file writable since
    if (Status opened = open(); !opened)
        return opened;

    SqliteConnection& connection = *m_connection;
    const auto applyOne = [&connection](const ProfileChange& change) { return apply(connection, change); };
    // IMMEDIATE takes the write lock at the start, so a rival writer is noticed before any change
    // is made. The first change that fails ends the chain.
    if (connection.run("BEGIN IMMEDIATE") && std::ranges::all_of(changes, applyOne) &&
        (connection.run("COMMIT") || connection.failedOnFolder()))
        return Status::success(m_path);

    // The reason is taken before the rollback, which is a statement of its own on the same
    // connection.
    Status failure = Status::cannotWrite(m_path, connection.failureReason());
    connection.run("ROLLBACK");
    return failure;
}

} // namespace platform
