#pragma once

#include <QTabWidget>

namespace tkraall {

/// Pages with their tabs down the right side, lettered horizontally. A minor tab is lower and shorter, and
/// hangs by a line from the major tab above it.
class SideTabs : public QTabWidget {
public:
    SideTabs();

    void addMajorPage(QWidget* page, const QIcon& icon, const QString& text);
    void addMinorPage(QWidget* page, const QString& text);
};

} // namespace tkraall
