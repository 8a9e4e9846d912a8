/*
 * Builds the outcomes of file operations, where an empty message is what marks success.
 */
#include "platform/core/status.h"

inline namespace platform {

Status::Status(QString path, QString reason, QString message)
    : m_path(std::move(path)), m_reason(std::move(reason)), m_message(std::move(message)) {}

Status Status::success(const QString& path) {
    return {path, {}, {}};
}

Status Status::cannotWrite(const QString& path, const QString& reason) {
    return {path, reason, QString("Unable to save %1.\n\n%2.").arg(path, reason)};
}

Status Status::cannotRead(const QString& path, const QString& reason) {
    return {path, reason, QString("Unable to read %1.\n\n%2.").arg(path, reason)};
}

Status Status::damaged(const QString& path, const QString& keptAs) {
    // The reason stays empty so that isLasting() is false, while the message still makes it a
    // failure.
    return {
        path,
        {},
        QString("The file %1 is damaged.\n\nIt has been kept as %2, and what could be read of it is in use.")
            .arg(path, keptAs)};
}

Status Status::headed(const QString& heading) const {
    // A heading on a success would fill its message and turn it into a failure.
    return *this ? *this : Status(m_path, m_reason, heading + "\n\n" + m_message);
}

} // namespace platform
