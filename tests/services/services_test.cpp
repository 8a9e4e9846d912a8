/*
 * Checks small services that need no notebook: month lengths, time texts, the debug log and the
 * product information box. Where a setting or a start option matters, the case stops the services
 * and starts them again on the same folder.
 */
#include "tests/rig/services_test.h"

#include <QLabel>
#include <QSpinBox>

namespace tkraall {
namespace {

using rig::ServicesTest;

TEST(MonthLength, KnowsTheLeapYears) {
    // 1900 is no leap year because 400 does not divide it, while 2000 is one. Month 13 is out of
    // range and gives 31.
    const std::array<int, 3> cases[] = {
        {2, 2000, 29}, {2, 1900, 28}, {2, 2024, 29}, {11, 2024, 30}, {13, 2024, 31}};
    for (const auto& [month, year, days] : cases)
        EXPECT_EQ(GetMaxDay(month, year), days) << month << '/' << year;
}

TEST_F(ServicesTest, TimesHaveSecondsUnlessTheClockShowsNone) {
    const GuiDateTime moment = GuiMakeDateTime(2005, 3, 7, 9, 7, 3);
    EXPECT_EQ(Notes_GetDateStamp(moment), "Mon 05/03/07 09:07:03\n");

    ProfileChanges changes;
    GuiProfileWriteData(changes, "PMClock", "bShowSeconds", false);
    ASSERT_TRUE(remember(changes));
    stop();
    start(m_folder.path());
    EXPECT_EQ(Time_GetString(moment), "09:07");
}

TEST_F(ServicesTest, TheDebugLogIsWrittenOnlyWhenAskedFor) {
    debug("unwanted");
    stop();
    start(m_folder.path(), true);
    debug("wanted");
    // The whole file is compared, so the line sent before the restart must have left no trace.
    EXPECT_EQ(m_folder.read("rivlet.dbg"), "wanted\n");
}

TEST_F(ServicesTest, ProductInformationShowsTheVersionsAndClosesByEnterAlone) {
    EXPECT_EQ(TKRA_GetInfo("VERSION", "Main"), "2.11a");
    EXPECT_EQ(TKRA_GetInfo("date", "main"), "");

    TKRA_ProdInfo(nullptr);
    QWidget* box = rig::waitForWindow("Product Information");
    EXPECT_EQ(rig::child<QLabel>(box, "version")->text(), "2.11a");
    auto* components = rig::child<QSpinBox>(box, "components");
    EXPECT_EQ(components->text(), "Tackora notes (2.10a)");
    QTest::keyClick(components, Qt::Key_Down);
    EXPECT_EQ(components->text(), "Address Book / Dialer (1.10a)");

    // Escape, which closes a plain QDialog, must leave this box open.
    QTest::keyClick(box, Qt::Key_Escape);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(rig::findWindow("Product Information"));
}

} // namespace
} // namespace tkraall
