// A window without a title bar that the window manager moves or sizes ends where the window manager's
// snapping or edge resistance puts it, and is stored there.

#include "main/core/note_store.h"
#include "tests/desktop/program_test.h"

#include <csignal>

namespace {

struct EdgeCase {
    rig::WindowManager manager;
    /// How far beyond the screen's edge the pointer asks for, well within what the window manager holds.
    int overshoot;
    /// The same for sizing. Xfwm4 lets a window be sized past the screen's edge, and moves it back into
    /// view when it next comes up, so it is sized to the edge.
    int sizingOvershoot;
};

void PrintTo(const EdgeCase& edgeCase, std::ostream* stream) {
    *stream << rig::nameOf(edgeCase.manager);
}

class SnappingTest : public ProgramTest, public testing::WithParamInterface<EdgeCase> {
protected:
    SnappingTest() : ProgramTest(GetParam().manager, TKRA_DESKTOP_FOLDER "/openbox.xml") {}

    /// A sticky note as an earlier run left it.
    void prepareNote(const StoredRect& place) {
        Profile profile = settings();
        tkramain::NoteStore store(profile, m_folder.path());
        QList<tkramain::Note> none;
        ASSERT_TRUE(store.load(none));
        ASSERT_TRUE(store.save({{.text = "Milk", .font = "10.Helv", .place = place}}));
        ProfileChanges changes;
        GuiProfileWriteData(changes, "PMStart", "sTitleBar", qint16{0});
        ASSERT_TRUE(profile.commit(changes));
    }

    /// As x, y, width and height.
    QRect storedPlace() {
        Profile profile = settings();
        tkramain::NoteStore store(profile, m_folder.path());
        QList<tkramain::Note> notes;
        EXPECT_TRUE(store.load(notes));
        const StoredRect place = notes.value(0).place;
        return {place.x, place.y, place.cx, place.cy};
    }

    void pointTo(QPoint point, const QString& button = {}) const {
        QStringList steps{"mousemove", QString::number(point.x()), QString::number(point.y())};
        if (!button.isEmpty())
            steps << button << "1";
        m_desktop.run("xdotool", steps);
    }

    /// Moves the pointer with the button held until the note has followed it. The window manager takes
    /// over from the note in its own time and moves it on the first movement after that, so the pointer
    /// goes to and fro by a `nudge` that does not matter meanwhile.
    void dragUntil(const rig::WindowId& note, QPoint to, QPoint nudge,
                   const std::function<bool(QRect)>& isThere) const {
        int step = 0;
        const auto hasFollowed = [&] {
            pointTo(step++ % 2 == 0 ? to : to + nudge);
            return isThere(m_desktop.geometry(note));
        };
        ASSERT_TRUE(rig::waitUntil(hasFollowed)) << qPrintable(QDebug::toString(m_desktop.geometry(note)));
    }

    bool isAt(const rig::WindowId& window, const QRect& place) const {
        return rig::waitUntil([&] { return m_desktop.geometry(window) == place; });
    }
};

TEST_P(SnappingTest, ANoteDraggedAndSizedPastTheScreensEdgesStaysWhereTheWindowManagerHoldsIt) {
    const int overshoot = GetParam().overshoot;
    prepareNote({540, 437, 200, 150});
    m_program.startUp();
    const rig::WindowId note = m_desktop.waitForWindow("Milk");
    ASSERT_TRUE(isAt(note, {540, 437, 200, 150}));

    // Held by the rim, 100 pixels from its left edge, past the drag distance and then towards the right edge
    // of the screen, which it would cross.
    pointTo({640, 442}, "mousedown");
    pointTo({660, 442});
    dragUntil(note, {900, 442}, {0, 1}, [](QRect place) { return place.x() == 800; });
    pointTo({1180 + overshoot, 442});
    pointTo({1180 + overshoot, 442}, "mouseup");
    const QRect atEdge(1080, 437, 200, 150);
    EXPECT_TRUE(isAt(note, atEdge)) << qPrintable(QDebug::toString(m_desktop.geometry(note)));

    // By its lower edge, held three pixels above it, to the screen's lower edge.
    pointTo({1180, 583}, "mousedown");
    dragUntil(note, {1180, 900}, {1, 0}, [](QRect place) { return place.height() == 467; });
    pointTo({1180, 1020 + GetParam().sizingOvershoot}, "mouseup");
    const QRect tall(1080, 437, 200, 587);
    EXPECT_TRUE(isAt(note, tall)) << qPrintable(QDebug::toString(m_desktop.geometry(note)));

    m_program.sendSignal(SIGTERM);
    EXPECT_EQ(m_program.waitForExit(), 0);
    EXPECT_EQ(storedPlace(), QRect(1080, 0, 200, 587));
    m_program.startUp();
    EXPECT_TRUE(isAt(m_desktop.waitForWindow("Milk"), tall))
        << qPrintable(QDebug::toString(m_desktop.geometry(m_desktop.waitForWindow("Milk"))));
}

INSTANTIATE_TEST_SUITE_P(UnderEachWindowManager, SnappingTest,
                         testing::Values(EdgeCase{rig::WindowManager::openbox, 30, 3},
                                         EdgeCase{rig::WindowManager::xfwm4, 6, 0}),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return rig::nameOf(info.param.manager).toStdString();
                         });

} // namespace
