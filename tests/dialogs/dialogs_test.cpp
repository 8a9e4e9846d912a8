#include "platform/ui/controls.h"
#include "tests/dialogs/dialog_checks.h"
#include "tests/dialogs/every_dialog.h"
#include "tests/dialogs/every_window.h"
#include "tests/rig/print_server.h"
#include "tests/rig/widgets.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace rig {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// ---- The checks find what they are for

TEST(DialogChecks, FindTwoControlsOnOneAltKeyOnlyWhereBothCanBeSeen) {
    QDialog dialog;
    auto* pages = new QTabWidget;
    auto* first = new QWidget;
    auto* firstLayout = new QVBoxLayout(first);
    auto* predial = new QLineEdit;
    firstLayout->addWidget(makeRadioButton("~Pulse", "pulse"));
    firstLayout->addWidget(makeCaption("~Predial string:", predial));
    firstLayout->addWidget(predial);
    auto* hidden = makeCheckBox("~Other", "hidden");
    firstLayout->addWidget(hidden);
    hidden->hide();
    auto* second = new QWidget;
    auto* secondLayout = new QVBoxLayout(second);
    secondLayout->addWidget(makeCheckBox("~Other", "other"));
    secondLayout->addWidget(new QGroupBox(mnemonic("~Group")));
    pages->addTab(first, mnemonic("P~age one"));
    pages->addTab(second, mnemonic("Pa~ge two"));
    (new QVBoxLayout(&dialog))->addWidget(pages);
    dialog.show();

    // The group meets the second tab while its page is in front. The hidden box answers nothing, and the
    // first page's controls never meet the second's.
    EXPECT_THAT(mnemonicClashes(&dialog),
                UnorderedElementsAre("Alt+P: Pulse, Predial string:", "Alt+G: Group, Page two"));
}

TEST(DialogChecks, FindButtonsBeyondTheScreenOrCutOffByTheirWindow) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Where no window manager has a say, the window stands exactly where it is put.
    QDialog dialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    dialog.setFixedSize(200, 100);
    QPushButton* inside = makeButton("~Inside", "inside");
    QPushButton* edge = makeButton("~Edge", "edge");
    for (QPushButton* button : {inside, edge}) {
        button->setParent(&dialog);
        button->resize(button->minimumSizeHint());
    }
    inside->move(10, 10);
    edge->move(10, 100 - edge->height() - 10);
    const auto offScreen = [&dialog](QPoint place) {
        dialog.move(place);
        EXPECT_TRUE(waitUntil([&dialog, place] { return dialog.pos() == place; }));
        QStringList names;
        for (const QString& found : buttonsOffScreen(&dialog))
            names += found.section(" at ", 0, 0);
        return names;
    };
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    const QPoint top = screen.topLeft() + QPoint(10, 10);
    EXPECT_EQ(offScreen(top), QStringList());
    EXPECT_EQ(offScreen({screen.left() + 10, screen.bottom() - 50}), QStringList({"the window", "Edge"}));
    // Cut off by the window, and too small to show its text.
    edge->move(10, 100 - edge->height() / 2);
    EXPECT_EQ(offScreen(top), QStringList({"Edge"}));
    edge->move(10, 10);
    edge->resize(edge->width() - 10, edge->height());
    EXPECT_EQ(offScreen(top), QStringList({"Edge"}));
}

// ---- Every dialog of the program

class EveryDialog : public testing::TestWithParam<DialogWay> {
protected:
    QWidget* open() {
        if (GetParam().needsPrinter) {
            m_printers.emplace();
            // CUPS takes descriptions up to 127 bytes.
            m_printers->addQueue("wide",
                                 QString("Colour laser printer on the second floor, beside the kitchen, "
                                         "for letters, envelopes and the weekly minutes")
                                     .left(127));
            m_printers->run("/usr/sbin/lpadmin", {"-d", "wide"});
        }
        m_program.emplace();
        QWidget* window = GetParam().open(*m_program);
        // Where it stands is known once the window manager has framed it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        if (!window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
            EXPECT_TRUE(waitUntil([window] { return !window->windowHandle()->frameMargins().isNull(); }));
        }
        settle();
        return window;
    }

    // The printers outlast the program, whose dialogs may still be asking them.
    std::optional<PrintServer> m_printers;
    std::optional<Program> m_program;
};

TEST_P(EveryDialog, HasOneControlForEachAltKey) {
    EXPECT_THAT(mnemonicClashes(open()), IsEmpty());
}

TEST_P(EveryDialog, ShowsAllItsButtonsOnASmallScreen) {
    QWidget* window = open();
    EXPECT_THAT(buttonsOffScreen(window), IsEmpty())
        << "the window at " << QDebug::toString(window->frameGeometry()).toStdString() << " on a screen of "
        << QDebug::toString(window->screen()->availableGeometry()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, EveryDialog, testing::ValuesIn(everyDialog()),
                         [](const testing::TestParamInfo<DialogWay>& way) { return way.param.name; });

// ---- Every main window of the program

using EveryWindow = EveryDialog;

TEST_P(EveryWindow, ShowsAllItsControlsOnASmallScreen) {
    QWidget* window = open();
    EXPECT_THAT(buttonsOffScreen(window), IsEmpty())
        << "the window at " << QDebug::toString(window->frameGeometry()).toStdString() << " on a screen of "
        << QDebug::toString(window->screen()->availableGeometry()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(, EveryWindow, testing::ValuesIn(everyWindow()),
                         [](const testing::TestParamInfo<DialogWay>& way) { return way.param.name; });

} // namespace
} // namespace rig
