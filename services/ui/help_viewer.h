#pragma once

#include "services/core/help_library.h"

#include <QPushButton>
#include <QTextBrowser>

namespace tkraall {

/// The help window: one page at a time, with links, Back and Contents.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(const HelpLibrary& library);

    void showPanel(int panel);

private:
    struct Visit {
        int panel;
        int scrollPosition = 0;
    };

    void goBack();
    void showCurrentVisit();

    const HelpLibrary& m_library;
    QList<Visit> m_history;
    QTextBrowser* m_page;
    QPushButton* m_back;
};

} // namespace tkraall
