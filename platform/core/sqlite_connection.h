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

    /// The text of a statement, and the key under which it stays prepared. Only a literal or another
    /// constant makes one, so that the key names one text for as long as the program runs.
    class Sql {
    public:
        // NOLINTNEXTLINE(google-explicit-constructor): a statement is written where it is run
        consteval Sql(const char* text) : m_text(text) {}
        const char* text() const { return m_text; }
        friend bool operator<(Sql left, Sql right) { return std::less<>()(left.m_text, right.m_text); }

    private:
        const char* m_text;
    };

    /// Runs one statement; the arguments are bound as BLOBs.
    bool run(Sql sql, std::initializer_list<QByteArrayView> arguments = {},
             const std::function<void(Row)>& handleRow = {});

    /// Why the last failure happened, in the system's words where it has some.
    const QString& failureReason() const { return m_failureReason; }
    /// Whether that failure lay in the file's contents rather than in the disk or the access rights.
    bool failedOnContents() const { return m_failedOnContents; }
    /// Whether only the folder could not be flushed once the journal had gone: the transaction has been
    /// committed, and a crash could only take it back whole.
    bool failedOnFolder() const { return m_failedOnFolder; }

private:
    bool noteFailure();

    QString m_path;
    sqlite3* m_database = nullptr;
    std::map<Sql, sqlite3_stmt*> m_statements;
    QString m_failureReason;
    bool m_failedOnContents = false;
    bool m_failedOnFolder = false;
};

} // namespace platform
