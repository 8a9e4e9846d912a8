/*
 * Serves help pages as Markdown and builds the contents page from the pages themselves. page()
 * sends HELP_CONTENTS to contents(), which takes the chapters from the module's JSON table and
 * gives the panels of each to linksTo(). That calls page() again for each panel to learn its
 * heading. Nothing is cached, so a request reads the pages anew.
 */
#include "services/core/help_library.h"

#include "resource_ids.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <numeric>

namespace tkraall {

HelpLibrary::HelpLibrary(const QString& dataFolder, const ResourceFile& module)
    : m_pages("TKRAALL.HLP", dataFolder), m_module(module) {}

QString HelpLibrary::page(int panel) const {
    return panel == HELP_CONTENTS ? contents() : QString::fromUtf8(m_pages.read("help", panel));
}

QString HelpLibrary::contents() const {
    QString text =
        "# PM Tackoras Help\n\nPress F1 in a window to read about that window, or choose a topic.\n";
    const QJsonArray chapters = QJsonDocument::fromJson(m_module.read("tables", TABLE_HELP)).array();
    for (const QJsonValue chapter : chapters) {
        QList<int> panels;
        for (const QJsonValue panel : chapter["panels"].toArray())
            panels.append(panel.toInt());
        if (const QString links = linksTo(panels); !links.isEmpty())
            text += QString("\n## %1\n%2").arg(chapter["title"].toString(), links);
    }
    // A help table that is missing or is not a JSON array leaves no chapters, and then the whole
    // range of panel numbers is tried, both ends included.
    if (chapters.isEmpty()) {
        QList<int> all(HELP_EXPORT - HELP_MAIN + 1);
        std::iota(all.begin(), all.end(), int{HELP_MAIN});
        text += linksTo(all);
    }
    return text;
}

QString HelpLibrary::linksTo(const QList<int>& panels) const {
    QString links;
    for (const int panel : panels) {
        const QString heading = page(panel).section('\n', 0, 0);
        // A panel without a page gives an empty heading and so gets no link.
        if (heading.startsWith("# "))
            links += QString("\n- [%1](%2)").arg(heading.mid(2), QString::number(panel));
    }
    return links.isEmpty() ? links : links + '\n';
}

} // namespace tkraall
