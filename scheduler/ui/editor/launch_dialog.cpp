/*
 * Lets the user edit an ItemAction, with the widgets as the only copy of the entries; action()
 * reads them out at any time. Each change of the program's text runs showProgram(), which updates
 * the buttons and the drop area, and the object box switches the program options on and off. A
 * dropped file and one picked with Find both arrive through Drop_ShowFilename(). Test opens what
 * is entered at that moment by way of a temporary item.
 */
#include "scheduler/ui/editor/launch_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/file_dialog.h"
#include "scheduler/ui/editor/drop_area.h"
#include "scheduler/ui/editor/text_field.h"
#include "tkraall.h"

#include <QGroupBox>

namespace tkrapim {
namespace {

// Usual limits for typing. A longer stored text raises them, and so does a longer path in the
// program field.
constexpr int programLength = 1024;
constexpr int parametersLength = 256;

QCheckBox* makeOption(const QString& text, const QString& name, bool isChecked) {
    QCheckBox* box = makeCheckBox(text, name);
    box->setChecked(isChecked);
    return box;
}

} // namespace

LaunchDialog::LaunchDialog(QWidget* owner, QString itemTitle, const ItemAction& action)
    : QDialog(owner), m_itemTitle(std::move(itemTitle)) {
    setWindowTitle("Launch Program");
    tkraall::setHelpPanel(this, HELP_LAUNCH_PROGRAM);

    auto* layout = new QVBoxLayout(this);
    // The dialog always has the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(makeProgramRows(action));
    layout->addWidget(m_options = makeOptions(action));
    layout->addSpacing(layout->spacing());
    layout->addLayout(makeButtons());

    // Both are called by hand because the fields were filled before their signals were connected.
    // They need the widgets of all three make functions, so they come after the last.
    Launch_SetOptions();
    showProgram();
    // Must follow showProgram(), which disables OK when the program is empty. An item without a
    // program thus opens with OK enabled and Test disabled.
    m_ok->setEnabled(true); // until the program is cleared
    m_ok->setDefault(true);
}

ItemAction LaunchDialog::action() const {
    // Options greyed by "Launch object" are reported too, with the values they last had.
    return {.szProgNote = m_program->text(),
            .szProgParm = m_parameters->text(),
            .sObject = m_isObject->isChecked(),
            .sFull = m_fullScreen->isChecked(),
            .sFore = m_foreground->isChecked(),
            .sNo = m_keepWindow->isChecked(),
            .sMin = m_minimized->isChecked()};
}

QLayout* LaunchDialog::makeProgramRows(const ItemAction& action) {
    // Outer spaces are dropped on the way in only; action() returns the text as it stands.
    m_program = makeTextField(action.szProgNote.trimmed(), programLength, "program");
    m_program->setMinimumWidth(60 * fontMetrics().averageCharWidth());
    m_program->setAcceptDrops(false); // a file that misses the drop area would arrive as "file://..."
    m_isObject = makeOption("~Launch object", "object", action.sObject);
    m_dropArea = new DropArea;
    connect(m_program, &QLineEdit::textChanged, this, &LaunchDialog::showProgram);
    connect(m_isObject, &QCheckBox::toggled, this, &LaunchDialog::Launch_SetOptions);
    connect(m_dropArea, &DropArea::fileDropped, this, &LaunchDialog::Drop_ShowFilename);

    auto* grid = new QGridLayout;
    grid->addWidget(makeCaption("~Program:", m_program), 0, 0);
    grid->addWidget(m_program, 1, 0);
    grid->addWidget(m_isObject, 2, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(m_dropArea, 0, 2, 3, 1);
    grid->addWidget(new QLabel("Drop Area"), 3, 2, Qt::AlignHCenter);
    grid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth());
    grid->setRowStretch(2, 1);
    return grid;
}

QGroupBox* LaunchDialog::makeOptions(const ItemAction& action) {
    // The parameters lie inside the group, so they are greyed together with the options.
    m_parameters = makeTextField(action.szProgParm.trimmed(), parametersLength, "parameters");
    m_foreground = makeOption("~Start in foreground", "foreground", action.sFore);
    m_minimized = makeOption("Start ~minimized", "minimized", action.sMin);
    m_fullScreen = makeOption("F~ull screen session", "fullScreen", action.sFull);
    m_keepWindow = makeOption("~Keep window on exit", "keepWindow", action.sNo);

    auto* group = new QGroupBox("Program options");
    auto* grid = new QGridLayout(group);
    grid->addWidget(makeCaption("P~arameters:", m_parameters), 0, 0, 1, 2);
    grid->addWidget(m_parameters, 1, 0, 1, 2);
    grid->addWidget(m_foreground, 2, 0);
    grid->addWidget(m_minimized, 3, 0);
    grid->addWidget(m_fullScreen, 2, 1);
    grid->addWidget(m_keepWindow, 3, 1);
    return group;
}

QLayout* LaunchDialog::makeButtons() {
    // OK and Test are kept as members because showProgram() switches them; the other buttons are
    // needed only here.
    m_ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this);
    QPushButton* find = makeButton("~Find...", "find");
    m_test = makeButton("~Test", "test");
    QPushButton* help = tkraall::makeHelpButton(HELP_LAUNCH_PROGRAM);
    connect(find, &QPushButton::clicked, this, &LaunchDialog::find);
    connect(m_test, &QPushButton::clicked, this, &LaunchDialog::test);
    return makeButtonRow({m_ok, cancel, find, m_test, help});
}

void LaunchDialog::Launch_SetOptions() {
    // Disabling leaves the entries alone, so they are back when the object box is cleared.
    m_options->setDisabled(m_isObject->isChecked());
}

void LaunchDialog::Drop_ShowFilename(const QString& path) {
    // Must come before setText(), which cuts a text to the limit. A path of 1100 characters raises
    // 1024 to 1100, and a short one later does not lower it again.
    m_program->setMaxLength(std::max<int>(m_program->maxLength(), path.size()));
    // The change of text triggers showProgram(), so the buttons and the icon need no call here.
    m_program->setText(path);
}

void LaunchDialog::showProgram() {
    const QString program = m_program->text();
    m_ok->setDisabled(program.isEmpty());
    m_test->setDisabled(program.isEmpty());
    m_dropArea->Drop_ShowIcon(program);
}

void LaunchDialog::find() {
    // The work is done in the callback, once a path has been chosen. Focus then goes to the field,
    // so that the user can go on editing it.
    GuiFileDialog(this, FileUse::Open, "Launch Program", "*", [this](const QString& path) {
        Drop_ShowFilename(path);
        m_program->setFocus();
    });
}

void LaunchDialog::test() {
    // A scratch item that gets just the title and the action; the other fields keep their
    // defaults, and the item being edited is not touched.
    _SCHEDULED item;
    item.szTitle = m_itemTitle;
    action().applyTo(item);
    tkraall::OpenObject(item, false, this);
}

} // namespace tkrapim
