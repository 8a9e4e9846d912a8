/*
 * Opens one database file and runs prepared statements on it. A statement is compiled at its first
 * run and then kept in m_statements until the destructor. When a SQLite call fails, noteFailure()
 * reads the cause from the handle, so it has to come before the handle is closed or the statement
 * reset.
 */
#include "platform/core/sqlite_connection.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

inline namespace platform {
namespace {

/// How long to wait for another program, such as evtconv, to finish its transaction.
constexpr int busyTimeoutMs = 5000;

/// The errno that keeps us from writing the file or its journal, or 0.
int accessError(const QString& path) {
    // The folder comes first, since the journal is created beside the database.
    for (const QString& needed : {QFileInfo(path).absolutePath(), path}) {
        if (::faccessat(AT_FDCWD, QFile::encodeName(needed).constData(), W_OK, AT_EACCESS) != 0)
            return errno;
    }
    return 0;
}

} // namespace

QByteArrayView SqliteConnection::Row::operator[](int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    // The size is asked for after the blob, the order SQLite wants; an empty blob gives a null
    // view of size 0.
    return {bytes, sqlite3_column_bytes(m_statement, column)};
}

SqliteConnection::SqliteConnection(QString path) : m_path(std::move(path)) {
    const QByteArray name = QFile::encodeName(m_path);
    if (!QFile::exists(m_path)) {
        // Left to itself, SQLite would make the file readable by everybody.
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (descriptor < 0) {
            m_failureReason = qt_error_string(errno);
            return;
        }
        ::close(descriptor);
    }
    // Without SQLITE_OPEN_CREATE, a file that vanishes in between is an error and is not made anew
    // with wider rights.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(name.constData(), &m_database, flags, nullptr) != SQLITE_OK) {
        noteFailure();
        // A failed open can still leave a handle that holds the error; once it is cleared,
        // isOpen() is false and run() refuses.
        sqlite3_close(std::exchange(m_database, nullptr));
        return;
    }
    sqlite3_busy_timeout(m_database, busyTimeoutMs);
}

SqliteConnection::~SqliteConnection() {
    // A statement left unfinalized would make sqlite3_close() refuse with SQLITE_BUSY.
    for (const auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_database);
}

bool SqliteConnection::isReadOnly() const {
    return sqlite3_db_readonly(m_database, "main") == 1;
}

bool SqliteConnection::run(Sql sql, std::initializer_list<QByteArrayView> arguments,
                           const std::function<void(Row)>& handleRow) {
    if (!isOpen())
        return false;
    // If preparing fails, the entry stays null and the next run tries again.
    sqlite3_stmt*& statement = m_statements[sql];
    if (!statement && sqlite3_prepare_v2(m_database, sql.text(), -1, &statement, nullptr) != SQLITE_OK)
        return noteFailure();

    int index = 0;
    for (const QByteArrayView argument : arguments) {
        const char* bytes = argument.isNull() ? "" : argument.data(); // a null pointer would bind NULL
        // SQLITE_STATIC makes no copy, so the arguments must outlive the stepping; the bindings
        // are cleared before returning.
        sqlite3_bind_blob64(statement, ++index, bytes, argument.size(), SQLITE_STATIC);
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        if (handleRow)
            handleRow(Row(statement));
    }
    const bool done = result == SQLITE_DONE || noteFailure();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool SqliteConnection::noteFailure() {
    const int code = sqlite3_errcode(m_database);
    // SQLITE_ERROR covers, for example, a statement that names a table the file lacks.
    m_failedOnContents = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
    m_failedOnFolder = sqlite3_extended_errcode(m_database) == SQLITE_IOERR_DIR_FSYNC;

    // The same words as for any other file, so that one full disk is recognised as one problem.
    int systemError = 0;
    if (code == SQLITE_FULL)
        systemError = ENOSPC;
    else if (code == SQLITE_READONLY)
        systemError = accessError(m_path);
    else if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN)
        systemError = sqlite3_system_errno(m_database);

    m_failureReason = systemError != 0 ? qt_error_string(systemError) : sqlite3_errmsg(m_database);
    // SQLite's own messages begin in lower case: "database is locked" becomes "Database is
    // locked".
    m_failureReason[0] = m_failureReason[0].toUpper();
    return false;
}

} // namespace platform
