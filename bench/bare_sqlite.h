/*
 * Times a full scan of a profile's items table through the plain SQLite interface, one scan for
 * each iteration.
 */
#pragma once

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace bench {

/// The yardstick for reading a profile: SQLite hands over every row, and nothing is done with it.
inline void scanBare(benchmark::State& state, const QString& profilePath) {
    sqlite3* database = nullptr;
    // NOMUTEX drops the connection's locking, which requires that no two threads use it at once.
    sqlite3_open_v2(QFile::encodeName(profilePath).constData(), &database,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "SELECT section, key, value FROM items ORDER BY id", -1, &statement,
                       nullptr);
    while (state.KeepRunning()) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < 3; ++column) {
                // Keeps the compiler from discarding values that nothing else uses.
                benchmark::DoNotOptimize(sqlite3_column_blob(statement, column));
                benchmark::DoNotOptimize(sqlite3_column_bytes(statement, column));
            }
        }
        // Rewinds the statement for the next pass, so preparing it is paid for once, before the
        // timing.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
}

} // namespace bench
