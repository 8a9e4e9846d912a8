#pragma once

#include "platform/core/profile_changes.h"
#include "platform/core/profile_section.h"
#include "platform/core/status.h"

#include <memory>
#include <mutex>

inline namespace platform {

class SqliteConnection;

/// A file of sections that hold keys with binary values, such as tkraall.ini. Any thread may use it.
/// It reads whole sections and writes whole transactions; what the values mean is up to their owners.
///
/// A profile that could not be opened reads as empty, and every use tries to open it again.
class Profile {
public:
    /// Opens the file or makes it. A damaged one is set aside, and what can be read of it is carried over.
    explicit Profile(QString path);
    ~Profile();
    Q_DISABLE_COPY_MOVE(Profile)

    const QString& path() const { return m_path; }
    /// What the user should be told about the opening, if anything.
    const Status& opening() const { return m_opening; }

    /// One section, empty if there is none. Pass `status` where "unreadable" must not be taken for "empty".
    ProfileSection section(const QString& name, Status* status = nullptr) const;
    /// All sections, oldest first, in one query.
    std::vector<ProfileSection> sections(Status* status = nullptr) const;

    /// A number that changes when another program writes to the file; none if it cannot be read. It is cheap.
    std::optional<qint64> version() const;

    /// Stores all of the changes or none. When it succeeds they are on the disk.
    Status commit(const ProfileChanges& changes);

private:
    Status open() const;
    Status recover();
    Status readStatus(bool succeeded) const;

    QString m_path;
    Status m_opening;
    mutable std::mutex m_mutex;
    /// Null while the file is not usable.
    mutable std::unique_ptr<SqliteConnection> m_connection;
    mutable qint64 m_openings = 0;
    mutable bool m_isDamaged = false;
};

} // namespace platform
