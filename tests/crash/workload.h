#pragma once

#include <QList>
#include <QStringList>

#include <array>

namespace crash {

/// The four kinds of data that a user keeps for years.
enum class Kind { Notes, Alarms, Items, Addresses };
inline constexpr std::array<Kind, 4> allKinds = {Kind::Notes, Kind::Alarms, Kind::Items, Kind::Addresses};
QString nameOf(Kind kind);

/// One thing that the user keeps: a note, a parked note, a scheduled item or an address. `id` tells it from
/// the others; `version` is the save that last changed it, and from the two its whole contents follow.
struct Entry {
    int id = 0;
    int version = 0;

    bool operator==(const Entry&) const = default;
};

/// What the saver does, save by save: it adds, changes and removes entries of one kind, in an order that
/// depends on the number of the save alone. So anyone who knows how many saves have returned knows what the
/// files must hold, without reading what the saver wrote.
class Workload {
public:
    explicit Workload(Kind kind) : m_kind(kind) {}

    enum class Step { Add, Change, Remove };
    struct Next {
        Step step;
        /// The index in entries() of the entry that is changed or removed, or where a new one goes.
        qsizetype index;
        Entry entry;
    };

    Kind kind() const { return m_kind; }
    int saves() const { return m_saves; }
    const QList<Entry>& entries() const { return m_entries; }

    /// What the next save does.
    Next next() const;
    /// Counts that save as done.
    void advance();
    /// The state after `saves` saves, from the start.
    static Workload after(Kind kind, int saves);

    /// What a reader must find, in the same words as observed().
    QStringList expected() const;

private:
    Kind m_kind;
    int m_saves = 0;
    QList<Entry> m_entries;
};

/// What the program's own readers find in the folder, one line for each entry; for each kind in the order
/// that matters to the user. Any trouble with reading, a damaged file among them, is the failure.
struct Observation {
    QStringList lines;
    QString failure;
};
Observation observed(Kind kind, const QString& folder);

} // namespace crash
