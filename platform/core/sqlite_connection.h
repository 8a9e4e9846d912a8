#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>

struct sqlite3;
struct sqlite3_stmt;

inline namespace platform {

/// One open SQLite database, for Profile's use. It runs statements and remembers why the last one failed;
/// it knows nothing of the table, and is for one thread at a time.
class SqliteConnection {
public:
    /// One result row, valid while its handler runs.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : m_statement(statement) {}
        QByteArrayView operator[](int column) const;

    private:
        sqlite3_stmt* m_statement;
    };

    /// Opens the file, for reading alone if it cannot be written. A missing one is made, with mode 0600.
    explicit SqliteConnection(QString path);
    ~SqliteConnection();
    Q_DISABLE_COPY_MOVE(SqliteConnection)

    bool isOpen() const { return m_database != nullptr; }
    bool isReadOnly() const;

    /// Runs one statement. `sql` must be a literal; the arguments are bound as BLOBs.
    bool run(const char* sql, std::initializer_list<QByteArrayView> arguments = {},
             const std::function<void(Row)>& handleRow = {});

    /// Why the last failure happened, in the system's words where it has some.
    const QString& failureReason() const { return m_failureReason; }
    /// Whether that failure lay in the file's contents rather than in the disk or the access rights.
    bool failedOnContents() const { return m_failedOnContents; }

private:
    bool noteFailure();

    QString m_path;
    sqlite3* m_database = nullptr;
    std::map<const char*, sqlite3_stmt*> m_statements;
    QString m_failureReason;
    bool m_failedOnContents = false;
};

} // namespace platform
