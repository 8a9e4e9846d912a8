/*
 * Gives the notebook tests short calls for turning to a page, working its controls by object name
 * and reading or preparing stored values. A case calls turnTo first, since the control helpers
 * look inside the page it remembers, and after close it must turn to a page again.
 */
#pragma once

#include "tests/rig/main_listener.h"
#include "tests/rig/services_test.h"

#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace tkraall {

/// Works the settings notebook one page at a time.
class NotebookTest : public rig::ServicesTest {
protected:
    static constexpr auto title = "PM Tackoras - Settings";

    /// Opens the notebook if need be, and clicks that tab.
    void turnTo(const QString& tab) {
        TKRA_Settings();
        auto* tabs = rig::child<QTabWidget>(rig::waitForWindow(title), "tabs");
        m_page = rig::child(tabs, tab);
        // Clicks the tab itself, as a user would, instead of setting the index.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(tabs->indexOf(m_page)).center());
        rig::settle();
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(m_page->isVisible());
    }

    static void close() {
        rig::waitForWindow(title)->close();
        rig::settle();
    }

    template <typename Widget = QWidget>
    Widget* control(const QString& name) const {
        return rig::child<Widget>(m_page, name);
    }

    void click(const QString& name) const { rig::click(m_page, name); }
    bool isTicked(const QString& name) const { return control<QAbstractButton>(name)->isChecked(); }
    int number(const QString& name) const { return control<QSpinBox>(name)->value(); }

    /// Types over what the field holds.
    void type(const QString& name, const QString& text) const {
        // Selects the old contents, so that the first character typed replaces them.
        QTest::keyClick(control(name), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(control(name), text);
    }

    template <typename T>
    static std::optional<T> stored(const QString& section, const QString& key) {
        T value{};
        // An empty result means that the value could not be read, which keeps a missing key apart
        // from a stored 0.
        return GuiProfileReadData(settings().section(section), key, value) ? std::optional(value)
                                                                           : std::nullopt;
    }

    static void prepare(const QString& section, const QString& key, auto value) {
        // Goes straight to the settings, past the pages, so call it before the notebook opens.
        ProfileChanges changes;
        GuiProfileWriteData(changes, section, key, value);
        ASSERT_TRUE(settings().commit(changes));
    }

    rig::MainListener m_main;
    QWidget* m_page = nullptr;
};

} // namespace tkraall
