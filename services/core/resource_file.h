#pragma once

#include <QByteArray>
#include <QString>

namespace tkraall {

/// tkraz.dll or TKRAALL.HLP: a Qt binary resource file whose entries are found by the number that their
/// names begin with. It is loaded at run time, so that a copy in the data folder can replace ours.
class ResourceFile {
public:
    enum class Failure { None = 0, NotFound = 2, BadFormat = 193 };

    ResourceFile(QString name, QString dataFolder);
    ~ResourceFile();
    Q_DISABLE_COPY_MOVE(ResourceFile)

    /// In the data folder if it is there, else beside the program.
    QString path() const;
    /// Does nothing once it has succeeded.
    Failure load();
    bool isLoaded() const { return !m_contents.isEmpty(); }

    /// A path for QFile or QIcon; empty if there is no such entry.
    QString entry(const QString& folder, int number) const;
    QByteArray read(const QString& folder, int number) const;

private:
    QString m_name;
    QString m_dataFolder;
    QByteArray m_contents;
};

} // namespace tkraall
