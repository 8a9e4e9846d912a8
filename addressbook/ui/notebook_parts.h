#pragma once

#include <QTabBar>

// What makes the list look like a page of a pocket address book.
namespace tkrabook {

/// The thumb index down the right edge: the letterTabs, written upright.
class LetterTabBar : public QTabBar {
    Q_OBJECT

public:
    LetterTabBar();

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// The wire spiral down the left edge. It is only a picture.
class SpiralBinding : public QWidget {
    Q_OBJECT

public:
    SpiralBinding();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tkrabook
