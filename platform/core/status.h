#pragma once

#include <QString>

inline namespace platform {

/// How an operation on a file ended. It only carries the news: the caller decides who is told, and when.
class [[nodiscard]] Status {
public:
    /// Success, with no file involved.
    Status() = default;

    static Status success(const QString& path);
    static Status cannotWrite(const QString& path, const QString& reason);
    static Status cannotRead(const QString& path, const QString& reason);
    /// The file could not be understood, and now lies under the name `keptAs`.
    static Status damaged(const QString& path, const QString& keptAs);

    /// A failure's message with a line above it that says what was being done. A success stays as it is.
    Status headed(const QString& heading) const;

    explicit operator bool() const { return m_message.isEmpty(); }

    /// Whether trying again would most likely fail again. Not so after a damaged file has been set aside.
    bool isLasting() const { return !m_reason.isEmpty(); }

    const QString& path() const { return m_path; }
    /// The cause alone, such as "No space left on device".
    const QString& reason() const { return m_reason; }
    /// What to tell the user: the file and the cause. Empty on success.
    const QString& message() const { return m_message; }

private:
    Status(QString path, QString reason, QString message);

    QString m_path;
    QString m_reason;
    QString m_message;
};

} // namespace platform
