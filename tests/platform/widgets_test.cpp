/*
 * Drives the small controls and dialogs as a user would, with key strokes, menu choices and
 * rendered images, and compares what they show with what they store. The dialogs are found by
 * their window titles. The display tests have no access to the layout of the text, so they grab
 * the face as an image and judge it by the pixels that are bright enough to count as lit.
 */
#include "platform/ui/controls.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/fonts.h"
#include "platform/ui/led_face.h"
#include "platform/ui/list_spin_box.h"
#include "platform/ui/style_chooser.h"
#include "tests/rig/folders.h"
#include "tests/rig/wait.h"
#include "tests/rig/widgets.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <sys/inotify.h>

namespace {

TEST(Fonts, StoredNamesGiveReadableFonts) {
    // Sizes are kept between 8 and 144, so 2 becomes 8 and 99999 becomes 144. An empty name gives
    // the default font.
    const std::pair<const char*, const char*> cases[] = {
        {"10.Helv", "10.Helvetica"},
        {"24.Tms Rmn Bold Italic", "24.Times Bold Italic"},
        {"12.DejaVu Serif.Underscore", "12.DejaVu Serif Underscore"},
        {"2.Courier", "8.Courier"},
        {"99999.Courier", "144.Courier"},
        {"", "10.Helvetica"},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(nameOfFont(fontFromName(stored)), expected);
}

TEST(FileDialog, TellsTheKindOfAFileWithoutOpeningIt) {
    const rig::TempFolder folder;
    // A name that says nothing, so that only the contents could tell.
    folder.write("plain", "%PDF-1.4\n");
    GuiFileDialog(nullptr, FileUse::SaveAs, "Save As", folder.path("*.TXT"), [](const QString&) {});
    auto* dialog = qobject_cast<QFileDialog*>(rig::waitForWindow("Save As"));

    // Non-blocking, so that the reading loop below ends with an error once the queue is empty
    // instead of waiting for another event.
    const int opened = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(opened, QFile::encodeName(folder.path()).constData(), IN_OPEN), 0);
    const QFileInfo plain(folder.path("plain"));
    // Both questions are asked before the events are read, so an opening they caused is already in
    // the queue.
    EXPECT_FALSE(dialog->iconProvider()->icon(plain).isNull());
    EXPECT_FALSE(dialog->iconProvider()->type(plain).isEmpty());
    // The dialog lists the folder on a thread of its own, which opens the folder itself, maybe just now;
    // only an event that names the file tells that it was opened.
    alignas(inotify_event) std::array<char, 4096> events{};
    QStringList openedNames;
    // One read can return several events, so the outer loop empties the queue and the inner one
    // walks through the buffer.
    for (ssize_t size = 0; (size = ::read(opened, events.data(), events.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            // An event about the watched folder itself carries no name and has a length of 0.
            if (event->len > 0)
                openedNames += QFile::decodeName(event->name);
            // Events differ in size: len counts the name behind the header together with its
            // padding, so the next event starts after both.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    EXPECT_FALSE(openedNames.contains("plain")) << "the file was opened";
    ::close(opened);
    delete dialog;
}

TEST(StyleChooser, TheContextMenuChangesFontAndColours) {
    QPlainTextEdit field;
    auto* chooser = new StyleChooser(&field, StyleChooser::Scope::FontAndColours);
    chooser->installContextMenu();
    int choices = 0;
    QObject::connect(chooser, &StyleChooser::chosen, [&choices] { ++choices; });
    field.show();
    // A scroll area gets its context menu events on the viewport. sendEvent returns once the event
    // is handled, so the menu must not block until something is chosen; the choice is made only
    // afterwards.
    const auto choose = [&field](const QString& item) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QApplication::sendEvent(field.viewport(), &event);
        rig::choose({item});
    };

    choose("Font...");
    auto* fonts = qobject_cast<QFontDialog*>(rig::waitForWindow("Font"));
    fonts->setCurrentFont(QFont("DejaVu Serif", 14, QFont::Bold));
    QTest::keyClick(fonts, Qt::Key_Return);
    choose("Background colour...");
    auto* colours = qobject_cast<QColorDialog*>(rig::waitForWindow("Background Colour"));
    colours->setCurrentColor(QColor(1, 2, 3));
    QTest::keyClick(colours, Qt::Key_Return);

    EXPECT_EQ(choices, 2);
    EXPECT_EQ(chooser->style().font, "14.DejaVu Serif Bold");
    EXPECT_EQ(field.font().pointSize(), 14);
    // The stored colour has red in the highest of its three bytes, so 1, 2, 3 gives 0x010203.
    EXPECT_EQ(storedColour(field.palette().color(QPalette::Base)), 0x010203);
}

TEST(Controls, AChoiceTakesItsAltKeyAtOnceSoThatAnOkTypedStraightAfterSeesIt) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    QRadioButton* tone = makeRadioButton("~Tone", "tone");
    QRadioButton* pulse = makeRadioButton("~Pulse", "pulse");
    QCheckBox* sound = makeCheckBox("~Sound", "sound");
    for (QWidget* control : std::initializer_list<QWidget*>{tone, pulse, sound})
        layout->addWidget(control);
    tone->setChecked(true);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // No event is handled in between, as none would be before an OK typed as fast.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(pulse->isChecked());
    EXPECT_TRUE(sound->isChecked());
    EXPECT_TRUE(sound->hasFocus());
    // Handles whatever the keys left in the queue. A check box toggles, so a second click arriving
    // now would clear it again.
    rig::settle();
    EXPECT_TRUE(pulse->isChecked()) << "a later click undid it";
    EXPECT_TRUE(sound->isChecked()) << "a later click undid it";
}

TEST(ListSpinBox, StepsRoundAndIsPickedByTyping) {
    const std::unique_ptr<ListSpinBox> month(makeMonthSpinBox("month"));
    month->show();
    // The list starts at its first month, so a step down goes round to the last.
    QTest::keyClick(month.get(), Qt::Key_Down);
    EXPECT_EQ(month->text(), "Dec");
    month->selectAll();
    // The x fits no month and is passed over. What remains, "se", picks Sep, whose value is 8
    // because the months count from 0.
    QTest::keyClicks(month.get(), "sxe");
    QTest::keyClick(month.get(), Qt::Key_Return);
    EXPECT_EQ(month->value(), 8);
}

TEST(ClockSpinBox, ShowsTwoDigitsAndStepsRound) {
    const std::unique_ptr<QSpinBox> minute(makeClockSpinBox(0, 59, "minute"));
    minute->show();
    // From 0 a step down goes round to 59; the two steps up then lead over 0 to 1, shown as "01".
    QTest::keyClick(minute.get(), Qt::Key_Down);
    EXPECT_EQ(minute->text(), "59");
    QTest::keyClick(minute.get(), Qt::Key_Up);
    QTest::keyClick(minute.get(), Qt::Key_Up);
    EXPECT_EQ(minute->text(), "01");
    EXPECT_EQ(minute->value(), 1);
}

/// Where the face's segments are lit; the unlit ones are too dim to count.
QRect litArea(const QImage& image) {
    // Uniting with a null rectangle changes nothing, so this grows with lit pixels only and stays
    // null for a dark image.
    QRect lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            lit |= qGreen(image.pixel(x, y)) > 40 ? QRect(x, y, 1, 1) : QRect();
    }
    return lit;
}

TEST(LedFace, ALongTextIsSqueezedAndNotCut) {
    LedFace face;
    face.setText("Wed 31.01.24 09:59:00 AM");
    // The sizes run from far too small for the text to one that is high but narrow, so the
    // squeezing has to work for different proportions.
    for (const QSize size : {QSize(50, 10), QSize(300, 30), QSize(120, 50)}) {
        face.resize(size);
        const QImage image = face.grab().toImage();
        const QRect lit = litArea(image);
        // With true as the second argument the lit area may not even touch the border, so a text
        // cut off at an edge fails here.
        EXPECT_TRUE(image.rect().contains(lit, true));
        // Guards against squeezing too much: at a width of 50 the text must be more than 37 pixels
        // wide.
        EXPECT_GT(lit.width(), size.width() * 3 / 4);
    }
}

TEST(LedFace, AScrollingTextComesInAndGoesOutWholeCharactersAtATime) {
    LedFace face;
    face.setText("888888");
    face.resize(200, 42);
    bool hasEnded = false;
    QObject::connect(&face, &LedFace::scrollEnded, [&hasEnded] { hasEnded = true; });
    face.setScrolling(true);

    QImage frame = face.grab().toImage();
    int widest = 0;
    int frames = 0;
    while (!hasEnded) {
        // Each round waits for an image that differs from the last one. The end is tested too,
        // because no further change need come after it.
        ASSERT_TRUE(rig::waitUntil([&] { return hasEnded || face.grab().toImage() != frame; }));
        frame = face.grab().toImage();
        // The lit area is null while no character is on the face. Otherwise it has to stay within
        // columns 3 to 196 of the 200.
        const QRect lit = litArea(frame);
        // A character cut by an edge would light the face's margin.
        EXPECT_TRUE(lit.isNull() || frame.rect().adjusted(3, 0, -3, 0).contains(lit))
            << "frame " << frames << ", columns " << lit.left() << " to " << lit.right();
        widest = std::max(widest, lit.width());
        ++frames;
    }
    // Without these two checks a face that stayed dark until the end, or showed single characters
    // only, would pass.
    EXPECT_GE(frames, 5);
    EXPECT_GT(widest, face.width() / 2);
}

/// The columns of the face in which a row of pixels is lit.
std::pair<int, int> litColumns(const QImage& image, int y) {
    // For a row without lit pixels these start values remain, so left is then greater than right.
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (qGreen(image.pixel(x, y)) > 40) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return {left, right};
}

TEST(LedFace, BracketsBowOutwardsAndAreNotBars) {
    LedFace face;
    face.resize(80, 80);
    for (const QString bracket : {"(", ")"}) {
        face.setText(bracket);
        const QImage image = face.grab().toImage();
        const QRect lit = litArea(image);
        ASSERT_FALSE(lit.isNull()) << bracket.toStdString();
        // Compares a row near the tip of the bracket with the middle one. In a plain bar both
        // would start and end at the same columns, whereas a bracket has to reach at least 4
        // pixels further out in the middle.
        const auto [topLeft, topRight] = litColumns(image, lit.top() + 2);
        const auto [middleLeft, middleRight] = litColumns(image, lit.center().y());
        if (bracket == "(")
            EXPECT_LT(middleLeft, topLeft - 3);
        else
            EXPECT_GT(middleRight, topRight + 3);
    }
}

TEST(LedFace, WhereLongTextsMoveOneTooLongToReadRunsThroughAtFullHeight) {
    LedFace face;
    face.resize(400, 40);
    face.setLongTextsMove(true);
    face.setText("555-0001");
    // A short text that fits serves as the measure for the height of the long one.
    const int fullHeight = litArea(face.grab().toImage()).height();
    EXPECT_GT(fullHeight, face.height() / 2);

    face.setText("Calling…Featherstonehaugh-Cholmondeley-Wyk, Maximilian Alexander Bartholomew");
    // This movement is the face's own doing, without a call of setScrolling, and is not reported
    // as scrolling.
    EXPECT_FALSE(face.isScrolling());
    bool hasEnded = false;
    QObject::connect(&face, &LedFace::scrollEnded, [&hasEnded] { hasEnded = true; });
    QImage frame = face.grab().toImage();
    // Four changes of the image show that the text is really moving before its height is measured.
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(rig::waitUntil([&] { return face.grab().toImage() != frame; }));
        frame = face.grab().toImage();
    }
    // A text squeezed to fit would be far lower than the short one; 2 pixels allow for characters
    // of different height.
    EXPECT_NEAR(litArea(frame).height(), fullHeight, 2);
    EXPECT_FALSE(hasEnded);
}

} // namespace
