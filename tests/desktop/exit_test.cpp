#include "services/core/event_types.h"
#include "services/core/item_keys.h"
#include "services/core/start_options.h"
#include "tests/desktop/program_test.h"
#include "tests/rig/print_server.h"
#include "tests/rig/sound_server.h"

#include <QDir>
#include <QRegularExpression>

#include <csignal>

namespace {

constexpr auto bookTitle = "PM Tackoras - Address Book";
constexpr auto fileDialogTitle = "Import Addresses From...";

/// Exit, from the icon's menu or by a signal, while the program is in the middle of something. Whatever it
/// was doing, the program must end with 0, leave nothing running and no file half written.
class ExitTest : public ProgramTest {
protected:
    /// The place of the icon is stored at Exit alone, so finding it there shows that Exit was done in order.
    QRect dragIconAway() {
        const QRect icon = m_desktop.geometry(m_program.icon());
        const QRect target = icon.translated(150, -100);
        m_desktop.drag(icon.center(), target.center());
        EXPECT_TRUE(rig::waitUntil([&] { return m_desktop.geometry(m_program.icon()) == target; }));
        return target;
    }

    void expectIconStoredAt(const QRect& place) const {
        std::array<qint32, 2> position{};
        GuiProfileReadData(settings().section("Rivlet"), "TKRACoord", position);
        EXPECT_THAT(position, testing::ElementsAre(place.left(), 1023 - place.bottom()));
    }

    /// What runs in the data folder once the program has ended: nothing, or what it left behind.
    QStringList processesInFolder() const {
        const QString folder = QFileInfo(m_folder.path()).canonicalFilePath();
        QStringList found;
        for (const QString& process : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (QFileInfo(QString("/proc/%1/cwd").arg(process)).canonicalFilePath() == folder)
                found += process;
        }
        return found;
    }

    /// Files that an interrupted save would leave: a temporary file beside the data, or an open journal.
    QStringList strayFiles() const {
        QStringList stray;
        for (const QString& name : m_folder.names()) {
            if (!QRegularExpression(R"(^[a-z]+\.(ini|dat|log|DTA)$)").match(name).hasMatch())
                stray += name;
        }
        return stray;
    }

    /// Ends the program with SIGTERM, which is the ordinary Exit, and checks what must hold after any Exit.
    void endWithSignal() {
        m_program.sendSignal(SIGTERM);
        EXPECT_EQ(m_program.waitForExit(), 0);
        expectLeftClean();
    }

    void expectLeftClean() const {
        EXPECT_THAT(processesInFolder(), testing::IsEmpty());
        EXPECT_THAT(strayFiles(), testing::IsEmpty());
    }
};

TEST_F(ExitTest, ExitDuringTheScanEndsTheTuneAndLosesNoItem) {
    // Starting programs is what makes a scan take its time.
    constexpr int itemCount = 100;
    constexpr int longTone = 30'000;
    ProfileChanges options;
    tkraall::StartOptions{.sBeep = true}.write(options);
    tkraall::writeTune(options, "Chime", {{1000, 200}, {1500, longTone}});
    ASSERT_TRUE(settings().commit(options));

    ProfileChanges changes;
    for (qint16 id = 1; id <= itemCount; ++id) {
        _SCHEDULED item{
            .sID = id, .szTitle = QString("Item %1").arg(id), .szProgNote = "/bin/true", .szEvent = "Chime"};
        std::tie(item.sYear, item.sMonth, item.sDay, item.sHour) = std::tuple(2024, 3, 5, 10);
        item.sOption = REPEAT_INTERVAL;
        item.sDays = 1;
        item.sValidWeekdays.fill(1);
        item.sAutoX = AUTOX_OFF;
        tkraall::writeItem(changes, item);
    }
    Profile items(m_folder.path("tkrapim.ini"));
    ASSERT_TRUE(items.commit(changes));

    rig::SoundServer sound;
    m_program.setVariable("PULSE_SERVER", qEnvironmentVariable("PULSE_SERVER"));
    m_program.fakeTime("@2024-03-05 09:59:50 x30");
    m_program.startUp();
    // The first tone ends as the scan gets going, and the long one begins.
    EXPECT_NEAR(sound.waitForTones(1).first().hertz, 1000, 50);
    endWithSignal();

    const QList<Tone> heard = sound.waitForTones(2);
    EXPECT_NEAR(heard[1].hertz, 1500, 75);
    EXPECT_LT(heard[1].milliseconds, longTone / 2);

    int advanced = 0;
    for (const ProfileSection& section : Profile(m_folder.path("tkrapim.ini")).sections()) {
        const _SCHEDULED item = tkraall::readItem(section);
        EXPECT_EQ(item.szTitle, QString("Item %1").arg(item.sID));
        EXPECT_THAT(item.sDay, testing::AnyOf(5, 6)) << item.sID;
        advanced += item.sDay == 6 ? 1 : 0;
    }
    EXPECT_GT(advanced, 0);
    EXPECT_LT(advanced, itemCount) << "the scan was over before Exit";

    // What the scan had not reached is done at the next start.
    m_program.fakeTime("@2024-03-05 10:00:30 x30");
    m_program.startUp();
    EXPECT_TRUE(rig::waitUntil([this] {
        const std::vector<ProfileSection> sections = Profile(m_folder.path("tkrapim.ini")).sections();
        return sections.size() == itemCount &&
               std::ranges::all_of(sections, [](const ProfileSection& section) {
                   return tkraall::readItem(section).sDay == 6;
               });
    }));
    EXPECT_EQ(m_program.exitByMenu(), 0);
}

class PrintingExitTest : public ExitTest {
protected:
    PrintingExitTest() { m_program.setVariable("CUPS_SERVER", qEnvironmentVariable("CUPS_SERVER")); }

    rig::PrintServer m_printer;
};

TEST_F(PrintingExitTest, ExitDuringAPrintLeavesEitherTheWholeJobOrNone) {
    QString tape;
    for (int line = 1; line <= 12000; ++line)
        tape += QString("%1 +\n").arg(line);
    ProfileChanges changes;
    GuiProfileWriteData(changes, "Rivlet", "tkracalc", true);
    GuiProfileWriteData(changes, "PMCalc", "sCalcTape", qint16{1});
    GuiProfileWriteStrings(changes, "PMCalc", "szCalcTape", tape);
    ASSERT_TRUE(settings().commit(changes));
    m_program.startUp();

    const auto print = [this] {
        m_desktop.waitForFocus(m_desktop.waitForWindow("Calculator"));
        m_desktop.press("alt+a p");
        m_desktop.waitForFocus(m_desktop.waitForWindow("Print Tape"));
        m_desktop.press("Return");
    };
    print();
    const qsizetype wholeJob = m_printer.waitForJob(1).pages.size();
    m_desktop.waitUntilGone("Print Tape");
    ASSERT_GT(wholeJob, 10);

    // Exit comes while the pages are drawn, or just before.
    print();
    endWithSignal();
    const int jobs = m_printer.jobCount();
    EXPECT_THAT(jobs, testing::AnyOf(1, 2));
    if (jobs == 2) {
        EXPECT_EQ(m_printer.waitForJob(2).pages.size(), wholeJob);
    }
    QString stored;
    GuiProfileReadStrings(settings().section("PMCalc"), "szCalcTape", stored);
    EXPECT_EQ(stored, tape);
}

TEST_F(ExitTest, ExitDuringAnImportKeepsTheAddressesStoredSoFarWhole) {
    constexpr int lineCount = 40'000;
    QByteArray lines;
    for (int line = 0; line < lineCount; ++line)
        lines += QByteArray("Name") + QByteArray::number(line) + ",Ann\n";
    const rig::TempFolder files;
    files.write("people.csv", lines);
    m_program.startUp();
    m_program.chooseFromMenu("a");
    m_desktop.waitForFocus(m_desktop.waitForWindow(bookTitle));
    m_desktop.press("Menu");
    m_desktop.waitForMenus();
    m_desktop.press("i");
    const rig::WindowId import = m_desktop.waitForWindow("Import Addresses");
    m_desktop.waitForFocus(import);
    m_desktop.press("alt+f");
    m_desktop.waitForFocus(m_desktop.waitForWindow(fileDialogTitle));
    m_desktop.type(files.path("people.csv"));
    m_desktop.press("Return");
    m_desktop.waitForFocus(import);
    // File... is disabled while the file is read, so its dialog coming up again shows that the fields are in.
    rig::waitOrThrow(
        [this] {
            m_desktop.press("alt+f");
            return rig::waitUntil([this] { return !m_desktop.windows(fileDialogTitle).isEmpty(); },
                                  std::chrono::seconds(2));
        },
        "the end of the reading");
    m_desktop.waitForFocus(m_desktop.waitForWindow(fileDialogTitle));
    m_desktop.press("Escape");
    m_desktop.waitForFocus(import);
    // Field 1 is the last name, which is the address field that is selected at first.
    m_desktop.press("alt+i Home Return alt+m");

    constexpr qsizetype recordSize = 377;
    ASSERT_TRUE(rig::waitUntil([this] { return QFileInfo(m_folder.path("tkraadd.dat")).size() > 0; }));
    endWithSignal();

    const QByteArray stored = m_folder.read("tkraadd.dat");
    ASSERT_EQ(stored.size() % recordSize, 0);
    const qsizetype count = stored.size() / recordSize;
    EXPECT_GT(count, 0);
    EXPECT_LT(count, lineCount) << "the import was over before Exit";
    for (qsizetype record = 0; record < count; ++record) {
        const QByteArray name = stored.mid(record * recordSize, 35).trimmed();
        ASSERT_EQ(name, "Name" + QByteArray::number(record)) << record;
    }

    // The book reads it as it is, without calling it damaged.
    m_program.startUp();
    m_desktop.waitForWindow(bookTitle);
    EXPECT_EQ(m_program.exitByMenu(), 0);
    expectLeftClean();
    EXPECT_EQ(m_folder.read("tkraadd.dat"), stored);
}

/// Keys pressed once a window has the keyboard. After "Menu" they wait for the menu.
struct Step {
    const char* window;
    QString keys;
};

struct OpenDialog {
    const char* name;
    /// What opens it: a mnemonic of the icon's menu, and what is typed in the windows that follow.
    QString menu;
    QList<Step> steps;
    const char* title;
};

void PrintTo(const OpenDialog& dialog, std::ostream* out) {
    *out << dialog.name;
}

class DialogExitTest : public PrintingExitTest, public testing::WithParamInterface<OpenDialog> {};

TEST_P(DialogExitTest, ExitUnderAnOpenDialogIsOrderly) {
    const OpenDialog& dialog = GetParam();
    m_program.startUp();
    const QRect icon = dragIconAway();
    m_program.chooseFromMenu(dialog.menu);
    for (const auto& [window, keys] : dialog.steps) {
        m_desktop.waitForFocus(m_desktop.waitForWindow(window));
        for (const QString& key : keys.split(' ')) {
            m_desktop.press(key);
            if (key == "Menu")
                m_desktop.waitForMenus();
        }
    }
    m_desktop.waitForWindow(dialog.title);
    EXPECT_EQ(m_program.exitByMenu(), 0);
    expectLeftClean();
    expectIconStoredAt(icon);
}

INSTANTIATE_TEST_SUITE_P(
    EachApplet, DialogExitTest,
    testing::Values(
        OpenDialog{"ItemEditor", "s", {{"PM Tackoras - Scheduler", "ctrl+c"}}, "Schedule Frequency"},
        OpenDialog{"SettingsNotebook", "t", {}, "PM Tackoras - Settings"},
        OpenDialog{"AddressEntry", "a", {{bookTitle, "ctrl+a"}}, "Address Entry"},
        OpenDialog{"PrintDialog", "c", {{"Calculator", "t alt+a p"}}, "Print Tape"},
        OpenDialog{
            "FileDialog", "a", {{bookTitle, "Menu i"}, {"Import Addresses", "alt+f"}}, fileDialogTitle}),
    [](const testing::TestParamInfo<OpenDialog>& info) { return info.param.name; });

} // namespace
