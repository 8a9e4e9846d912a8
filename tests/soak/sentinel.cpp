/*
 * Plants a fixed set of small papers in each given folder and later compares them with what is on
 * the disk. The constructor writes them and records each path with its bytes, and each folder that
 * holds one; check() walks these records and puts the first difference into words.
 */
#include "tests/soak/sentinel.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace soak {
namespace {

/// A few papers and a folder of them, as a user keeps beside their notes.
constexpr std::pair<const char*, const char*> papers[] = {
    {"letter to the bank.txt", "Dear Sir or Madam,\nplease find enclosed\n"},
    {"addresses.csv", "\"Smith\",\"Anna\",\"555 0100\"\n"},
    {"Papers/2026/tax return.txt", "income and what went out\n"},
    {"Papers/2026/receipts/fuel.txt", "41.20\n"},
    {"Papers/recipes.txt", "bread: flour, water, salt, yeast\n"},
};

} // namespace

Sentinel::Sentinel(const QStringList& folders) {
    for (const QString& folder : folders) {
        for (const auto& [name, contents] : papers) {
            const QString path = QDir(folder).filePath(name);
            const QString inside = QFileInfo(path).path();
            QDir().mkpath(inside);
            // Those of an earlier run in the same home are read-only.
            QFile::remove(path);
            QFile file(path);
            // The byte count is compared as well, since a short write would leave contents that
            // differ from the record before the program has touched them.
            if (!file.open(QIODevice::WriteOnly) || file.write(contents) != qint64(qstrlen(contents)) ||
                !file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
                throw std::runtime_error("cannot lay out " + path.toStdString());
            m_files.insert(path, contents);
            // Papers share folders: the five of them add four entries for each folder given, as
            // the first two lie side by side.
            if (!m_folders.contains(inside))
                m_folders += inside;
        }
    }
}

QString Sentinel::check() const {
    // Folders come first, so that a renamed Papers/2026 is reported itself and not as a missing
    // file within it.
    for (const QString& folder : m_folders) {
        if (!QFileInfo(folder).isDir())
            return QString("the folder %1, outside the data folder, went").arg(folder);
    }
    for (auto file = m_files.begin(); file != m_files.end(); ++file) {
        QFile now(file.key());
        if (!now.open(QIODevice::ReadOnly))
            return QString("the file %1, outside the data folder, went").arg(file.key());
        // Compares bytes alone, so a change of permissions or times passes.
        if (now.readAll() != file.value())
            return QString("the file %1, outside the data folder, changed").arg(file.key());
    }
    return {};
}

} // namespace soak
