/*
 * Answers version queries from a table built on the first call; its keys must be lower case,
 * because the request is lowered before the lookup.
 */
#include "services/core/versions.h"

#include <QHash>

namespace tkraall {

QString TKRA_GetInfo(const QString& what, const QString& which) {
    static const QHash<QString, QString> versions = {
        {"main", "2.11a"},       {"notes", "2.10a"},  {"scheduler", "2.11a"},
        {"calculator", "1.10a"}, {"dialer", "1.10a"},
    };
    return what.toLower() == "version" ? versions.value(which.toLower(), "") : "";
}

} // namespace tkraall
