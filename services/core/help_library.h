#pragma once

#include "services/core/resource_file.h"

namespace tkraall {

/// The help pages, as Markdown. A link's target is the number of a panel.
class HelpLibrary {
public:
    /// `module` holds the help table, which arranges the contents page.
    HelpLibrary(const QString& dataFolder, const ResourceFile& module);

    ResourceFile::Failure load() { return m_pages.load(); }
    bool isLoaded() const { return m_pages.isLoaded(); }

    /// Empty for a panel that does not exist. HELP_CONTENTS lists those that do.
    QString page(int panel) const;

private:
    QString contents() const;
    QString linksTo(const QList<int>& panels) const;

    ResourceFile m_pages;
    const ResourceFile& m_module;
};

} // namespace tkraall
