/*
 * Checks what the services load by identifier: menus, accelerators, icons, artwork and help pages.
 * The cases ask for these through the program's own calls and compare the result with a list, or
 * walk a run of identifiers from its first to its last. Icons are judged by their pixels, and
 * sharing by cache keys. The case with the damaged module restarts the services on the same
 * folder, because the file has to be in place before they start.
 */
#include "services/ui/services.h"
#include "tests/rig/services_test.h"

#include <QApplication>
#include <QPainter>
#include <QTextBrowser>

namespace tkraall {
namespace {

using ResourcesTest = rig::ServicesTest;

/// From the first to the last, both included.
template <typename Id>
QList<Id> range(Id first, Id last) {
    // The list stays empty when last lies before first.
    QList<Id> ids;
    // Counts in int because an enum has no increment. Any number in between is taken too, even one
    // that has no enumerator, so the two ends must enclose nothing but wanted identifiers.
    for (int id = first; id <= last; ++id)
        ids.append(static_cast<Id>(id));
    return ids;
}

void expectDistinctMnemonics(const QMenu& menu) {
    // One set serves one menu level. A submenu starts its own in the recursive call, so it may use
    // a letter of its parent again, while two entries side by side may not.
    QSet<QString> seen;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // For the text "E&xit" this is Alt+X, whatever the case of the letter. A text without a
        // marked letter gives an empty key, which fails below just as a repeated one does.
        const QString key = QKeySequence::mnemonic(action->text()).toString();
        EXPECT_TRUE(!key.isEmpty() && !seen.contains(key)) << action->text();
        seen.insert(key);
        if (action->menu())
            expectDistinctMnemonics(*action->menu());
    }
}

TEST_F(ResourcesTest, EachMenuHoldsItsCommandsUnderDistinctMnemonics) {
    // The order within a list is free, but a command that is missing, added or there twice fails
    // the comparison. A new menu command therefore has to be entered here as well.
    const std::pair<MenuId, QList<Command>> menus[] = {
        {MENU_MAIN,
         {CMD_NEW_NOTE, CMD_SHOW_ALL_NOTES, CMD_EXIT, CMD_NOTES_SUBMENU, CMD_HIDE_ALL_NOTES, CMD_EVENT_LOG,
          CMD_PRODUCT_INFORMATION, CMD_HELP, CMD_CASCADE_NOTES, CMD_SETTINGS, CMD_SHOW_NOTE, CMD_MOVE_ICON,
          CMD_CLOCK, CMD_SCHEDULER, CMD_CALCULATOR, CMD_ADDRESS_BOOK, CMD_STOPWATCH}},
        {MENU_NOTE,
         {CMD_NEW_NOTE, CMD_SHOW_ALL_NOTES, CMD_MOVE, CMD_HIDE_NOTE, CMD_EXIT, CMD_HIDE_ALL_NOTES, CMD_HELP,
          CMD_CASCADE_NOTES, CMD_DELETE_NOTE, CMD_SELECT_ALL, CMD_SELECT_NOTHING, CMD_SHOW_NOTE,
          CMD_PRINT_NOTE, CMD_SAVE_NOTE_AS, CMD_ALARM}},
        {MENU_CLOCK, {CMD_MOVE, CMD_EXIT, CMD_HELP}},
        {MENU_CALENDAR, range(CMD_JANUARY, CMD_DECEMBER) + QList{CMD_CREATE_ON_DAY, CMD_CLOSE_SCHEDULER}},
        {MENU_ADDRESS_BOOK,
         range(CMD_NEW_ADDRESS, CMD_CLOSE_BOOK) + range(CMD_SORT_LAST_NAME, CMD_SORT_EMAIL) +
             range(CMD_SORT_WORK_DATE, CMD_SORT_WORK_TOTAL) +
             QList{CMD_PRINT_PHONE_LOG, CMD_CALL_STATISTICS, CMD_BOOK_HELP, CMD_IMPORT, CMD_EXPORT}},
        {MENU_SCHEDULED_ITEMS,
         {CMD_CLOSE_SCHEDULER, CMD_CREATE_ITEM, CMD_DELETE_ITEM, CMD_EDIT_ITEM, CMD_EVENT_LIST}},
        {MENU_TIME_USAGE, {CMD_CLOSE_SCHEDULER, CMD_ZOOM_IN, CMD_ZOOM_OUT}},
    };
    for (const auto& [id, commands] : menus) {
        // Loaded without a parent, so the test owns the menu and deletes it at the end of each
        // round.
        const std::unique_ptr<PopupMenu> menu(PopupMenu::load(id, nullptr));
        ASSERT_TRUE(menu) << id;
        EXPECT_THAT(menu->commands(), testing::UnorderedElementsAreArray(commands)) << id;
        expectDistinctMnemonics(*menu);
    }
}

TEST_F(ResourcesTest, NoNoteKeyIsTakenFromTheText) {
    const QList<Accelerator> keys = loadAccelerators(TABLE_NOTE_KEYS);
    // An empty table would let the loop below pass without checking a key.
    ASSERT_FALSE(keys.isEmpty());
    // Letters that are refused after Ctrl. Shift belongs to the captured text, so "Z" and
    // "Shift+Z" need an entry each, and Ctrl+Shift+B would pass although "B" is listed.
    const QStringList editingLetters = {"B", "C", "D", "E", "F", "H",      "K",
                                        "U", "V", "X", "Y", "Z", "Shift+Z"};
    for (const auto& [key, command] : keys) {
        static const QRegularExpression commandKey("^(F1|Ctrl\\+((Shift\\+)?[A-Z]))$");
        // For F1 the second group takes no part in the match and is empty, so F1 is never found
        // among the letters.
        const QRegularExpressionMatch match = commandKey.match(key.toString());
        EXPECT_TRUE(match.hasMatch() && !editingLetters.contains(match.captured(2))) << key.toString();
    }
}

TEST_F(ResourcesTest, EveryEventIconIsADifferentPicture) {
    QList<QImage> pictures;
    for (int id = ICON_FIRST; id <= ICON_LAST; ++id) {
        const QImage picture = Icon_GetIcon(id).pixmap(16).toImage();
        // The images are compared by content, so a picture used for two identifiers fails at the
        // second one.
        EXPECT_TRUE(!picture.isNull() && !pictures.contains(picture)) << id;
        pictures.append(picture);
    }
    EXPECT_EQ(iconTitle(ICON_FIRST), "Phone call");
    // A program that does not exist gets the launch icon. Equal cache keys mean the very same
    // icon, not merely one that looks alike.
    EXPECT_EQ(Icon_GetIcon(0, "/no/such/program").cacheKey(), Icon_GetIcon(ICON_LAUNCH).cacheKey());
    // An icon chosen by its identifier wins over the program's path.
    EXPECT_EQ(Icon_GetIcon(ICON_NOTE, "/bin/sh").cacheKey(), Icon_GetIcon(ICON_NOTE).cacheKey());
}

/// The share of the square that differs clearly from `background` when `picture` lies on it. A white tooth
/// drawn with a thin line came to a fifth on white.
double standingOut(const QImage& picture, QColor background) {
    // The ground is opaque, so a transparent pixel of the picture comes out as the background and
    // does not count.
    QImage laid(picture.size(), QImage::Format_RGB32);
    laid.fill(background);
    // The unnamed painter ends with this statement, so the drawing is finished before the pixels
    // are read.
    QPainter(&laid).drawImage(0, 0, picture);
    int clear = 0;
    for (int y = 0; y < laid.height(); ++y) {
        for (int x = 0; x < laid.width(); ++x) {
            const QColor colour = laid.pixelColor(x, y);
            // One channel that is more than 80 away is enough. On 0x2a2a2a, where each channel is
            // 42, a red of 123 counts and a red of 122 does not.
            clear += std::max({std::abs(colour.red() - background.red()),
                               std::abs(colour.green() - background.green()),
                               std::abs(colour.blue() - background.blue())}) > 80;
        }
    }
    // Lies between 0 and 1. The picture must have at least one pixel, as the area is the divisor.
    return double(clear) / (laid.width() * laid.height());
}

TEST_F(ResourcesTest, EveryEventIconStandsOutOnLightAndDarkAndKeepsItsColoursWhenSelected) {
    const QColor light(Qt::white), dark(0x2a2a2a), selection(0x308cc6);
    for (int id = ICON_FIRST; id <= ICON_LAST; ++id) {
        for (const int side : {16, 32}) {
            // Both pictures go to the same format, so that equal colours compare as equal numbers.
            const QImage plain =
                Icon_GetIcon(id).pixmap(side).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage selected = Icon_GetIcon(id)
                                        .pixmap(side, QIcon::Selected)
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32);
            int kept = 0;
            int opaque = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    // Pixels that are partly transparent are left out, so the selected state may
                    // treat soft edges differently.
                    if (qAlpha(plain.pixel(x, y)) == 255) {
                        ++opaque;
                        kept += selected.pixel(x, y) == plain.pixel(x, y);
                    }
                }
            }
            EXPECT_EQ(kept, opaque) << id << " at " << side;
            // At 16 by 16 there are 256 pixels, so more than 64 must stand out here, and at least
            // 39 on the selection colour below.
            EXPECT_GT(standingOut(plain, light), 0.25) << id << " at " << side;
            EXPECT_GT(standingOut(plain, dark), 0.25) << id << " at " << side;
            EXPECT_GT(standingOut(selected, selection), 0.15) << id << " at " << side;
        }
    }
}

TEST_F(ResourcesTest, APictureIsDrawnOnceForEveryWindowThatShowsIt) {
    // Otherwise each opening of an applet would fill the pixmap cache with another copy of its pictures.
    for (const QString name : {"program", "calculator", "scheduler"}) {
        const QPixmap first = artwork(name).pixmap(32);
        EXPECT_FALSE(first.isNull()) << name;
        // The second call must give the pixmap of the first, as equal content in a new pixmap
        // would have another cache key.
        EXPECT_EQ(artwork(name).pixmap(32).cacheKey(), first.cacheKey()) << name;
    }
}

TEST_F(ResourcesTest, ADamagedModuleInTheDataFolderIsOneMessage) {
    QFile whole(DLL_GetFullName());
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    stop();
    // Half of the real module begins as a proper file does and then breaks off.
    m_folder.write("tkraz.dll", whole.read(whole.size() / 2));
    start(m_folder.path());

    EXPECT_TRUE(Icon_GetIcon(ICON_NOTE).isNull());
    EXPECT_EQ(PopupMenu::load(MENU_MAIN, nullptr), nullptr);
    // Two lookups have failed by now, yet exactly one message may have been shown.
    EXPECT_THAT(rig::messages(), testing::ElementsAre("Error loading resource file tkraz.dll: 193"));
}

TEST_F(ResourcesTest, EveryHelpPageIsInTheContentsAndNoLinkIsDead) {
    const HelpLibrary& help = services().help;
    for (const int panel : range(HELP_MAIN, HELP_EXPORT)) {
        const QString page = help.page(panel);
        // Numbers in the range that have no page are passed over, so gaps between the panels do no
        // harm.
        if (page.isEmpty())
            continue;
        // The closing bracket is part of the search, so a link to 12 is not found in one to 123.
        EXPECT_TRUE(help.page(HELP_CONTENTS).contains(QString("](%1)").arg(panel))) << panel;
        // The shortest match ends at the first closing bracket. A target that is not a number
        // converts to 0 and counts as dead.
        for (const QRegularExpressionMatch& link : QRegularExpression(R"(\]\((.*?)\))").globalMatch(page))
            EXPECT_FALSE(link.captured(1).toInt() == 0 || help.page(link.captured(1).toInt()).isEmpty())
                << link.captured();
    }
}

TEST_F(ResourcesTest, F1OpensHelpWhereLinksAndBackLeadOn) {
    QWidget window;
    auto* field = new QTextEdit(&window);
    // The panel is set on the window while the key goes to the field inside it, so the help must
    // be found by way of the parent.
    setHelpPanel(&window, HELP_MAIN);
    QTest::keyClick(field, Qt::Key_F1);
    const QWidget* viewer = rig::waitForWindow("PM Tackoras Help");
    auto* page = rig::child<QTextBrowser>(viewer, "page");
    // Reads the page anew at each call, since the viewer shows another text after a click.
    const auto heading = [page] { return page->toPlainText().section('\n', 0, 0); };
    EXPECT_EQ(heading(), "The icon and its menu");

    rig::click(viewer, "contents");
    EXPECT_EQ(heading(), "PM Tackoras Help");
    // The cursor that find returns stands behind the last letter found, so five pixels to the left
    // the click lands on the link itself.
    QTest::mouseClick(page->viewport(), Qt::LeftButton, {},
                      page->cursorRect(page->document()->find("The icon")).center() - QPoint(5, 0));
    EXPECT_EQ(heading(), "The icon and its menu");
    rig::click(viewer, "back");
    EXPECT_EQ(heading(), "PM Tackoras Help");
}

} // namespace
} // namespace tkraall
