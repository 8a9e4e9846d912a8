/*
 * Checks the program's message boxes and its reports of failed saves. MBox hands its answer to a
 * callback, so the tests open a box, send keys or clicks, and then look at what the callback has
 * recorded.
 */
#include "platform/core/files.h"
#include "tests/rig/services_test.h"

#include <QApplication>
#include <QPushButton>

namespace tkraall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NoticesTest = rig::ServicesTest;

TEST_F(NoticesTest, CodesChooseTheButtonsAndKeysChooseTheAnswer) {
    // Default buttons count from 1: 3 in "ari" is Ignore. Both 0 and a number past the end, such
    // as 7 for "rc", select the first. Escape gives Cancel where there is one, and No for "yn".
    const struct {
        MBoxButtons buttons;
        int defaultButton;
        Qt::Key key;
        Answer expected;
    } cases[] = {
        {"yn", 0, Qt::Key_Return, MBID_YES},     {"YN", 2, Qt::Key_Return, MBID_NO},
        {"yn", 1, Qt::Key_Escape, MBID_NO},      {"ync", 0, Qt::Key_Escape, MBID_CANCEL},
        {"ari", 3, Qt::Key_Return, MBID_IGNORE}, {"rc", 7, Qt::Key_Return, MBID_RETRY},
        {"ec", 0, Qt::Key_Return, MBID_ENTER},   {"ok", 0, Qt::Key_Return, MBID_OK},
    };
    for (const auto& [buttons, defaultButton, key, expected] : cases) {
        std::optional<Answer> answer;
        MBox(nullptr, buttons, "q", defaultButton, {}, "<b>plain</b>", [&](Answer given) { answer = given; });
        auto* box = qobject_cast<QMessageBox*>(rig::waitForWindow("PM Tackoras"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        QTest::keyClick(box, key);
        ASSERT_TRUE(rig::waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer, expected) << testing::PrintToString(buttons.answers());
    }
}

TEST_F(NoticesTest, ABoxBlocksOnlyItsOwnerAndGoesWithIt) {
    // Held by pointer so that it can be destroyed while its box is still open.
    auto owner = std::make_unique<QPushButton>();
    QPushButton bystander;
    QStringList clicked;
    QObject::connect(owner.get(), &QPushButton::clicked, [&] { clicked += "owner"; });
    QObject::connect(&bystander, &QPushButton::clicked, [&] { clicked += "bystander"; });
    owner->show();
    bystander.show();
    MBox(owner.get(), "yn", "q", 0, {}, "Sure?", [&](Answer) { clicked += "answer"; });

    // Clicks go to the windows, not straight to the widgets, so that the box's modality can hold
    // them back.
    QTest::mouseClick(owner->windowHandle(), Qt::LeftButton);
    QTest::mouseClick(bystander.windowHandle(), Qt::LeftButton);
    owner.reset();
    EXPECT_THAT(rig::messages(), IsEmpty());
    EXPECT_THAT(clicked, ElementsAre("bystander"));
}

TEST_F(NoticesTest, OneTroubleIsOneMessageUntilItIsOver) {
    int number = 0;
    const auto saveEverything = [&] {
        ProfileChanges changes;
        // A new value each time, so every call has something to save.
        GuiProfileWriteData(changes, "S", "key", ++number);
        remember(changes);
        reportOnce(replaceFile(dataPath("other"), "text", FileAccess::OwnerOnly));
    };
    // The save that succeeds at the top of the second round ends the first trouble, so the next
    // failure is told again. Two files fail each time, but one message appears, naming the first.
    for (int trouble = 0; trouble < 2; ++trouble) {
        saveEverything();
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        saveEverything();
        EXPECT_EQ(rig::answerMessage(),
                  "Unable to save " + dataPath("tkraall.ini") + ".\n\nPermission denied.");
        saveEverything();
        EXPECT_THAT(rig::messages(), IsEmpty());
    }
}

} // namespace
} // namespace tkraall
