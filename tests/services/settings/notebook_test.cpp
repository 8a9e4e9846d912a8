/*
 * Checks what holds for the settings notebook as a whole: its window, saving, failed saves,
 * messages to the main program, keys and help, along with the Notes page. The cases turn to a
 * page, work its controls, close the notebook and then compare the stored values or the messages
 * heard. Closing saves the pages together, including those not in front. Within a case the folder
 * keeps its contents from one round to the next, so later rounds build on what earlier ones
 * stored.
 */
#include "tests/services/settings/notebook_test.h"

#include "services/core/note_defaults.h"

#include <QApplication>
#include <QFontDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>

namespace tkraall {
namespace {

TEST_F(NotebookTest, ThereIsOneNotebookAndOnlyClosingEndsIt) {
    turnTo("Startup");
    const QWidget* notebook = m_page->window();
    turnTo("Sounds");
    // The same window as before, so asking for the settings again opens no second one.
    EXPECT_EQ(m_page->window(), notebook);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
        QTest::keyClick(control("beep"), key);
    EXPECT_TRUE(notebook->isVisible());
    // Neither key may save anything either.
    EXPECT_TRUE(settings().sections().empty());

    close();
    EXPECT_FALSE(rig::findWindow(title));
    // Closing stores values that nobody touched, here the default.
    EXPECT_EQ(stored<qint16>("PMStart", "sFloat"), 0);
}

TEST_F(NotebookTest, ItShowsWholeWhereThereIsRoomAndScrollsWithinTheScreenWhereThereIsNot) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const auto open = [this](const QFont& font) {
        // The font must be set before the notebook opens, since the window takes its size then.
        QApplication::setFont(font);
        turnTo("Sounds");
        return m_page->window()->findChild<QScrollArea*>();
    };
    const auto scrolls = [](const QScrollArea* area) {
        return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
    };

    const QScrollArea* area = open(QApplication::font());
    EXPECT_FALSE(scrolls(area));
    close();

    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 3);
    area = open(large);
    EXPECT_TRUE(scrolls(area));
    // The window has to stay on the screen even when its contents at three times the font size do
    // not fit.
    EXPECT_TRUE(available.contains(area->window()->geometry()));
    close();
}

TEST_F(NotebookTest, TheMainProgramHearsOnlyOfWhatChanged) {
    // The clock is told at every close, the notes only when the title bar or task list choice
    // differs from the stored one. Two clicks on the same box, or a click and an undo, therefore
    // leave the notes in peace.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"float"}, {"reload clock"}},
        {{"titleBar"}, {"close notes", "reload notes", "reload clock"}},
        {{"titleBar", "titleBar"}, {"reload clock"}},
        {{"taskList", "undo"}, {"reload clock"}},
        {{"taskList"}, {"close notes", "reload notes", "reload clock"}},
    };
    for (const auto& [clicks, heard] : cases) {
        turnTo("Startup");
        for (const QString& name : clicks)
            click(name);
        close();
        // Taking the messages must also empty the list, or the next round would find them again.
        EXPECT_EQ(m_main.take(), heard) << clicks.join(' ');
    }

    turnTo("Startup");
    click("titleBar");
    turnTo("Notes");
    click("apply");
    closeSettings();
    // The title bar was changed on a page that is no longer in front, yet the notes are still
    // reloaded.
    EXPECT_EQ(m_main.take(), QStringList({"apply defaults", "close notes", "reload notes", "reload clock"}));
}

TEST_F(NotebookTest, EachCheckBoxHasItsOwnKey) {
    // The file may be empty; its presence is enough to bring up the Chime page.
    m_folder.write("playchim.cmd", "");
    const std::array<const char*, 4> cases[] = {
        {"Startup", "resume", "PMStart", "sResume"},
        {"Startup", "float", "PMStart", "sFloat"},
        {"Startup", "hide", "PMStart", "sHide"},
        {"Startup", "titleBar", "PMStart", "sTitleBar"},
        {"Startup", "taskList", "PMStart", "sTaskList"},
        {"Startup", "confirm", "PMStart", "sConfirm"},
        {"Clock", "digital", "PMClock", "bDigital"},
        {"Clock", "onTop", "PMClock", "bOnTop"},
        {"Clock", "date", "PMClock", "bShowDate"},
        {"Clock", "time", "PMClock", "bShowTime"},
        {"Clock", "seconds", "PMClock", "bShowSeconds"},
        {"Clock", "timeFirst", "PMClock", "sDisplayType"},
        {"Chime", "atHour", "PMClock", "bChimeHour"},
        {"Chime", "toll", "PMClock", "bCountHour"},
        {"Chime", "atQuarter", "PMClock", "bChimeQuarter"},
        {"Chime", "atHalf", "PMClock", "bChimeHalf"},
        {"Chime", "atThreeQuarters", "PMClock", "bChime3Quarter"},
        {"Events", "log", "PMPIM", "bLogToFile"},
        {"Sounds", "beep", "PMStart", "sBeep"},
    };
    for (const auto& [tab, name, section, key] : cases) {
        turnTo(tab);
        // The opposite of what is shown, so a default cannot pass for a saved choice.
        const bool wanted = !isTicked(name);
        click(name);
        close();
        EXPECT_EQ(stored<qint16>(section, key), qint16{wanted}) << key;
        // Opens the notebook anew, which shows that the value is also read back from the same key.
        turnTo(tab);
        EXPECT_EQ(isTicked(name), wanted) << key;
    }
}

TEST_F(NotebookTest, AFailedSaveChangesNothingAndKeepsTheWork) {
    EXPECT_TRUE(settings().sections().empty());
    // The box starts clear, so the first round stores 1 and the second takes it back to 0.
    const std::pair<rig::WriteFailure, qint16> steps[] = {{rig::WriteFailure::FullDisk, 1},
                                                          {rig::WriteFailure::ReadOnlyFolder, 0}};
    for (const auto& [failure, titleBar] : steps) {
        turnTo("Startup");
        click("titleBar");
        const QByteArray before = m_folder.read("tkraall.ini");
        {
            // The failure ends with the block, and the later close in this round can write again.
            const rig::FailingWrites failing(failure, m_folder.path());
            close();
            // Answering No keeps the notebook open with the click still in it.
            EXPECT_TRUE(rig::answerMessage("No").contains("tkraall.ini")) << failure;
        }
        EXPECT_EQ(m_main.take(), QStringList()) << failure;
        EXPECT_EQ(m_folder.read("tkraall.ini"), before) << failure;
        EXPECT_EQ(isTicked("titleBar"), titleBar == 1) << failure;
        // Nothing is clicked again: the second close must store the change that the first could
        // not.
        close();
        EXPECT_EQ(stored<qint16>("PMStart", "sTitleBar"), titleBar) << failure;
        EXPECT_TRUE(m_main.take().contains("reload clock")) << failure;
    }

    // Holds to the end of the test, so both closes below fail.
    const rig::FullDisk full;
    turnTo("Startup");
    click("hide");
    close();
    // Yes gives up the changes and lets the notebook go.
    rig::answerMessage("Yes");
    EXPECT_FALSE(rig::findWindow(title));

    turnTo("Startup");
    click("hide");
    closeSettings();
    // The message is answered after closeSettings has returned, so that call cannot have waited
    // for an answer.
    EXPECT_TRUE(rig::answerMessage().contains("tkraall.ini"));
}

TEST_F(NotebookTest, NoPageHasTwoControlsOnOneLetter) {
    m_folder.write("playchim.cmd", "");
    for (const QString tab : {"Startup", "Notes", "Clock", "Colours", "Size", "Chime", "Events", "Sounds"}) {
        turnTo(tab);
        QStringList letters;
        // A widget without a text property gives an empty string, and so does a text without a
        // marked letter. Both are removed before the count.
        for (const QWidget* widget : m_page->findChildren<QWidget*>())
            letters += QKeySequence::mnemonic(widget->property("text").toString()).toString();
        letters.removeAll(QString());
        // The call returns how many entries it removed, so 0 means that no letter occurs twice.
        EXPECT_EQ(letters.removeDuplicates(), 0) << tab;
    }
}

TEST_F(NotebookTest, F1TellsOfThePageThatHasTheFocus) {
    m_folder.write("playchim.cmd", "");
    const auto helpShown = [] {
        const QWidget* viewer = rig::waitForWindow("PM Tackoras Help");
        return rig::child<QTextBrowser>(viewer, "page")->toPlainText().section('\n', 0, 0);
    };
    const std::pair<const char*, const char*> cases[] = {
        {"Startup", "Settings: Startup"}, {"Notes", "Settings: Notes"},   {"Clock", "Settings: Clock"},
        {"Colours", "Settings: Colours"}, {"Size", "Settings: Size"},     {"Chime", "Settings: Chime"},
        {"Events", "Settings: Events"},   {"Sounds", "Settings: Sounds"},
    };
    for (const auto& [tab, heading] : cases) {
        turnTo(tab);
        // The control that Tab reaches first, which is seldom the page's Help button.
        QWidget* first = m_page;
        // The focus chain is a ring through the whole window, so controls outside the page,
        // disabled ones and those that Tab skips are passed over. The page must have one that
        // qualifies, or the loop would not end.
        do
            first = first->nextInFocusChain();
        while (!m_page->isAncestorOf(first) || !first->isEnabled() || !(first->focusPolicy() & Qt::TabFocus));
        QTest::keyClick(first, Qt::Key_F1);
        EXPECT_EQ(helpShown(), QString(heading)) << tab << ' ' << first->objectName().toStdString();
    }
    // The tab bar belongs to no page, so the general panel is shown.
    QTest::keyClick(rig::child<QTabWidget>(m_page->window(), "tabs")->tabBar(), Qt::Key_F1);
    EXPECT_EQ(helpShown(), "Settings");
}

TEST_F(NotebookTest, TheSampleNoteIsWhatGetsStored) {
    turnTo("Notes");
    QWidget* grip = control("grip");
    QTest::mousePress(grip, Qt::LeftButton, {}, {8, 8});
    // A drag of 40 to the right and 10 down. The height it leaves is typed over below.
    QTest::mouseMove(grip, {48, 18});
    QTest::mouseRelease(grip, Qt::LeftButton);
    EXPECT_EQ(number("width"), 240);
    type("height", "120");
    QWidget* cells = control("foreground");
    // A seventeenth of the width is one cell, and two and a half cells is the middle of the third.
    // At a width of 340 that is 20 * 5 / 2 = 50, between 40 and 60.
    QTest::mouseClick(cells, Qt::LeftButton, {}, {cells->width() / 17 * 5 / 2, 10});
    QTest::keyClick(control("background"), Qt::Key_Right);
    EXPECT_EQ(control("sampleText")->palette().color(QPalette::Text), Qt::blue);
    click("font");
    auto* fonts = qobject_cast<QFontDialog*>(rig::waitForWindow("Font"));
    fonts->setCurrentFont(QFont("DejaVu Serif", 14, QFont::Bold));
    QTest::keyClick(fonts, Qt::Key_Return);
    close();

    const auto notes = readSettings<NoteDefaults>(settings());
    // The font is stored as size, dot, family and style.
    EXPECT_EQ(std::tuple(notes.Foreground, notes.Background, notes.cx, notes.cy, notes.Font),
              std::tuple(0x0000FF, 0xFFFFFF, 240, 120, "14.DejaVu Serif Bold"));

    turnTo("Notes");
    EXPECT_EQ(control("sample")->size(), QSize(240, 120));
    QTest::keyClick(control("background"), Qt::Key_Home);
    close();
    EXPECT_EQ(stored<qint32>("PMNotes", "Background"), notePaperColour);
}

TEST_F(NotebookTest, AbsurdNumbersAreTamed) {
    // Both sections get a width far too large and a height far too small. The width comes back as
    // 1280 in both, the height as 40 for notes and 10 for the clock.
    for (const QString section : {"PMNotes", "PMClock"}) {
        prepare(section, "cx", 2'000'000'000);
        prepare(section, "cy", 1);
    }
    // Has bits above the 24 of a colour, so the default text colour takes its place.
    prepare("PMNotes", "Foreground", 0x7F123456);
    prepare("PMNotes", "Background", 0x123456);
    prepare("PMClock", "sElevation", qint16{-900});
    // Halfway between 1024 and 2048; it comes back as 1024.
    prepare("PMPIM", "lMaxFileSize", 1536);
    turnTo("Notes");
    EXPECT_LE(m_page->window()->width(), 1024);
    // Only the Notes page was opened, yet closing also stores the corrected clock and log values.
    close();

    EXPECT_EQ(stored<qint32>("PMNotes", "cx"), 1280);
    EXPECT_EQ(stored<qint32>("PMNotes", "cy"), 40);
    EXPECT_EQ(stored<qint32>("PMNotes", "Foreground"), noteTextColour);
    EXPECT_EQ(stored<qint32>("PMClock", "cx"), 1280);
    EXPECT_EQ(stored<qint32>("PMClock", "cy"), 10);
    EXPECT_EQ(stored<qint16>("PMClock", "sElevation"), -3);
    EXPECT_EQ(stored<qint32>("PMPIM", "lMaxFileSize"), 1024);
}

} // namespace
} // namespace tkraall
