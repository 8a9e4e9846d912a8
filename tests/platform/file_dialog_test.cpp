/*
 * Drives the program's file dialog with synthetic clicks and keys, then compares the folder on
 * disk with what was written there beforehand. Boxes and menus may run event loops of their own,
 * in which the test's next line is not reached, so two helpers poll with timers and act from
 * inside those loops. They have to exist before the event that opens the box or menu. The
 * parameterised tests open their dialog through selectInList, which leaves it in m_dialog for the
 * test or the destructor to delete.
 */
#include "platform/ui/file_dialog.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"
#include "tests/rig/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// Answers Yes to every question that a file dialog asks from a loop of its own, and tells what it was asked.
class SayYes {
public:
    SayYes() {
        // The timer also ticks in a modal box's own loop. The connection ends with m_timer, a
        // member, so the captured this cannot outlive the object.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Recorded before the click, which may end the box's loop and with it the box.
                m_asked += box->text();
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->close();
            }
        });
        m_timer.start(10);
    }
    QStringList asked() const { return m_asked; }

private:
    QTimer m_timer;
    QStringList m_asked;
};

/// The texts of the enabled items of the menu that the next step opens from a loop of its own; triggers each
/// one that is named in `trigger`.
class MenuReader {
public:
    explicit MenuReader(QStringList trigger) : m_trigger(std::move(trigger)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stopped before anything is triggered, because an action may run a loop of its own,
            // in which further ticks would read the next popup as well.
            m_timer.stop();
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                // Without the mnemonic mark, "&Delete" compares equal to "Delete".
                const QString text = action->text().remove('&');
                // Separators have no text and are left out, so the list holds only what the user
                // could choose.
                if (action->isVisible() && action->isEnabled() && !text.isEmpty())
                    m_enabled += text;
                // Only one action is kept: if several match, the last in menu order is triggered.
                if (m_trigger.contains(text) && action->isVisible())
                    chosen = action;
            }
            // The menu is closed first, so that the action does not run while the popup still
            // holds the mouse and keyboard.
            menu->close();
            if (chosen)
                chosen->trigger();
        });
        m_timer.start(10);
    }
    QStringList enabled() const { return m_enabled; }

private:
    QTimer m_timer;
    QStringList m_trigger;
    QStringList m_enabled;
};

/// The row of the list that shows `name`, once the dialog has read the folder.
QModelIndex rowOf(const QAbstractItemView* list, const QString& name) {
    const QAbstractItemModel* model = list->model();
    // Compares the displayed text of the rows directly under the view's root. An invalid index
    // means that the row is not there, or not there yet, which callers use as a condition to wait
    // on.
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, list->rootIndex());
        if (index.data().toString() == name)
            return index;
    }
    return {};
}

/// A dialog for opening or saving, showing its list or its details.
struct Chooser {
    FileUse use;
    QFileDialog::ViewMode view;

    // GoogleTest finds this by its name for failure messages, and the suite below builds test
    // names from it, such as "OpenList". The output must therefore stay within letters, digits and
    // underscores.
    friend void PrintTo(const Chooser& chooser, std::ostream* stream) {
        *stream << (chooser.use == FileUse::Open ? "Open" : "SaveAs")
                << (chooser.view == QFileDialog::List ? "List" : "Details");
    }
};

/// A folder "keep" with files in it, beside a file, which the dialogs must leave as they are.
class FileDialogs : public testing::TestWithParam<Chooser> {
protected:
    FileDialogs() {
        QDir(m_folder.path()).mkdir("keep");
        // Each file holds its own relative path as its text, which expectAllThere compares. The
        // folder must exist before the files inside it are written.
        for (const char* name : {"keep/a.txt", "keep/b.txt", "plain.txt"})
            m_folder.write(name, name);
    }
    ~FileDialogs() override {
        // Null after a test that deleted the dialog itself. Otherwise the dialog goes here, before
        // m_folder, which it shows, is destroyed.
        delete m_dialog;
        rig::deleteStrayDialogs();
    }

    /// Opens the program's file dialog on the folder and selects `name` in its view with a click.
    QAbstractItemView* selectInList(const QString& name) {
        // The pattern is in upper case, yet plain.txt has to be listed under it, or the wait for
        // its row fails.
        GuiFileDialog(nullptr, GetParam().use, "Choose", m_folder.path("*.TXT"), [](const QString&) {});
        m_dialog = qobject_cast<QFileDialog*>(rig::waitForWindow("Choose"));
        m_dialog->setViewMode(GetParam().view);
        m_dialog->activateWindow();
        const bool isList = GetParam().view == QFileDialog::List;
        auto* list = rig::child<QAbstractItemView>(m_dialog, isList ? "listView" : "treeView");
        rig::waitOrThrow([list] { return list->isVisible(); }, "the view");
        // The dialog reads the folder in the background, and keys need an active window. The row
        // is looked up afresh each time, since an index taken earlier may not hold once more rows
        // arrive.
        rig::waitOrThrow([&] { return rowOf(list, name).isValid() && m_dialog->isActiveWindow(); }, name);
        list->setFocus();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(rowOf(list, name)).center());
        rig::waitOrThrow([&] { return list->currentIndex() == rowOf(list, name); }, "the selection");
        return list;
    }

    void expectAllThere() const {
        // The names show a removed, renamed or added entry at the top; the contents show that the
        // files inside "keep" are still in place.
        EXPECT_EQ(m_folder.names(), QStringList({"keep", "plain.txt"}));
        EXPECT_EQ(m_folder.read("keep/a.txt"), "keep/a.txt");
        EXPECT_EQ(m_folder.read("keep/b.txt"), "keep/b.txt");
        EXPECT_EQ(m_folder.read("plain.txt"), "plain.txt");
    }

    rig::TempFolder m_folder;
    QFileDialog* m_dialog = nullptr;
};

TEST_P(FileDialogs, DeleteRemovesNothing) {
    for (const QString name : {"keep", "plain.txt"}) {
        QAbstractItemView* list = selectInList(name);
        // A question would be answered with Yes, so a deletion that is on offer would be carried
        // out and show on disk as well as in asked().
        const SayYes yes;
        QTest::keyClick(list, Qt::Key_Delete);
        rig::settle();
        EXPECT_EQ(yes.asked(), QStringList()) << name.toStdString();
        expectAllThere();
        // The next round waits for a window of the same title and must not find this one. The null
        // keeps the destructor from deleting it twice.
        delete m_dialog;
        m_dialog = nullptr;
    }
}

TEST_P(FileDialogs, F2RenamesNothing) {
    QAbstractItemView* list = selectInList("keep");
    QTest::keyClick(list, Qt::Key_F2);
    // If F2 does open an editor, the new name is typed and confirmed, so that a possible rename
    // reaches the disk. Without an editor the keys would go to some other widget.
    if (QWidget* editor = QApplication::focusWidget(); editor && list->isAncestorOf(editor)) {
        QTest::keyClicks(editor, "gone");
        QTest::keyClick(editor, Qt::Key_Return);
    }
    rig::settle();
    expectAllThere();
}

TEST_P(FileDialogs, TheContextMenuOffersNeitherDeleteNorRename) {
    QAbstractItemView* list = selectInList("keep");
    const SayYes yes;
    // Made before the event is sent, because the menu may run its loop inside sendEvent. SayYes
    // stands ready for a question that a triggered Delete would ask.
    const MenuReader menu({"Delete", "Rename"});
    const QPoint place = list->visualRect(list->currentIndex()).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, list->viewport()->mapToGlobal(place));
    QApplication::sendEvent(list->viewport(), &event);
    rig::settle();
    // Proves that a menu was opened and read; with an empty list the two expectations after it
    // would hold for nothing.
    ASSERT_TRUE(menu.enabled().contains("Show hidden files")) << menu.enabled().join(", ").toStdString();
    EXPECT_FALSE(menu.enabled().contains("Delete"));
    EXPECT_FALSE(menu.enabled().contains("Rename"));
    expectAllThere();
}

INSTANTIATE_TEST_SUITE_P(, FileDialogs,
                         testing::Values(Chooser{FileUse::Open, QFileDialog::List},
                                         Chooser{FileUse::SaveAs, QFileDialog::List},
                                         Chooser{FileUse::Open, QFileDialog::Detail},
                                         Chooser{FileUse::SaveAs, QFileDialog::Detail}),
                         [](const auto& chooser) {
                             std::ostringstream name;
                             PrintTo(chooser.param, &name);
                             return name.str();
                         });

/// Saving may make the folder that the user asks for, and name it; opening makes none.
TEST(FileDialog, OnlyASaveMakesANewFolder) {
    const rig::TempFolder folder;
    for (const FileUse use : {FileUse::Open, FileUse::SaveAs}) {
        GuiFileDialog(nullptr, use, "Choose", folder.path("*.TXT"), [](const QString&) {});
        auto* dialog = qobject_cast<QFileDialog*>(rig::waitForWindow("Choose"));
        auto* button = rig::child<QAbstractButton>(dialog, "newFolderButton");
        if (use == FileUse::Open) {
            // Hidden or disabled will both do, as neither lets the user click it.
            EXPECT_FALSE(button->isVisible() && button->isEnabled());
        } else {
            rig::waitOrThrow([button] { return button->isEnabled(); }, "New Folder");
            QTest::mouseClick(button, Qt::LeftButton);
            // A focused line edit is the sign that the new folder's name is being edited.
            rig::waitOrThrow([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); },
                             "the name");
            QWidget* editor = QApplication::focusWidget();
            // Selects the suggested name, so that the typed one replaces it instead of being added
            // to it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, "letters");
            QTest::keyClick(editor, Qt::Key_Return);
            rig::settle();
        }
        delete dialog;
    }
    // Both rounds share the folder, so this single name shows that opening made nothing and that
    // saving left no folder under the suggested name.
    EXPECT_EQ(folder.names(), QStringList({"letters"}));
}

} // namespace
