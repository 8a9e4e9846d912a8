/*
 * Builds the item editor's fields and ties them to the form's draft in a loop. A user's change
 * goes into the draft and, except for auto-update and priority, edited() follows; showDraft() then
 * writes the draft's values back into the spin boxes and weekday boxes and greys what is not in
 * use. bind() links a spin box to a field of _SCHEDULED and lists it in m_bindings, which the
 * write-back, finishTyping() and focusOn() all go through. Values are filled in before the
 * connections are made or with signals blocked, so that showing an item is not taken for an edit.
 */
#include "scheduler/ui/editor/item_form.h"

#include "platform/ui/controls.h"
#include "platform/ui/list_spin_box.h"
#include "scheduler/core/editor/editor_choices.h"
#include "scheduler/ui/editor/priority_picker.h"
#include "scheduler/ui/editor/text_field.h"
#include "tkraall.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

namespace tkrapim {
namespace {

// The usual limit only: makeTextField() raises it for a stored title that is longer.
constexpr int titleLength = 32;
constexpr int lastYear = 9999;

// Handed on as a plain QSpinBox, so that bind() and showDraft() treat a list of words like a
// number box.
QSpinBox* makeList(const QStringList& texts, const QString& name) {
    auto* spinBox = new ListSpinBox(texts);
    spinBox->setObjectName(name);
    return spinBox;
}

/// Words and spin boxes that read as a sentence.
QGroupBox* makeSentence(const QString& title, std::initializer_list<QWidget*> parts) {
    // The parts come without a parent; adding them to the group's layout makes the group their
    // owner.
    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    for (QWidget* part : parts)
        row->addWidget(part);
    row->addStretch();
    return group;
}

} // namespace

// The make functions leave the spin boxes at their own starting values and record the widgets that
// showDraft() needs, so it can run only after the last of them.
ItemForm::ItemForm(ItemDraft draft, const QList<tkraall::EventType>& types) : m_draft(std::move(draft)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(makeEventGroup(types));

    auto* when = new QHBoxLayout;
    layout->addLayout(when);
    when->addWidget(makeDateGroup(), 2);
    when->addWidget(makeDurationGroup(), 1);

    auto* repetition = new QGridLayout;
    layout->addLayout(repetition);
    repetition->addWidget(makeRepetitionGroup(), 0, 0, 2, 1);
    repetition->addWidget(m_simpleGroup = makeSimpleGroup(), 0, 1);
    repetition->addWidget(m_recurringDateGroup = makeRecurringDateGroup(), 1, 1);
    repetition->setColumnStretch(1, 1);
    layout->addWidget(makeValidWeekdaysGroup());
    layout->addWidget(m_recurringWeekdayGroup = makeRecurringWeekdayGroup());

    // Connected before anyone outside can connect. Qt calls slots in the order of connection, so a
    // listener to edited() finds the form already brought up to date.
    connect(this, &ItemForm::edited, this, &ItemForm::showDraft);
    showDraft();
}

// Makes each box turn its typed text into a value, which reaches the draft through bind()'s
// connection; call it before reading draft(). A change runs showDraft() in the middle of this
// loop, so nothing on that path may add to m_bindings.
void ItemForm::finishTyping() {
    for (const Binding& binding : m_bindings)
        binding.spinBox->interpretText();
}

// Does nothing for a field without a spin box, such as sOption. The Tab reason makes the spin box
// select its contents, so that typing replaces them.
void ItemForm::focusOn(ItemField field) {
    if (const auto found = std::ranges::find(m_bindings, field, &Binding::field); found != m_bindings.end())
        found->spinBox->setFocus(Qt::TabFocusReason);
}

QGroupBox* ItemForm::makeEventGroup(const QList<tkraall::EventType>& types) {
    // Title, type, priority and the auto-update tick are filled in once, while the form is built.
    // showDraft() does not write them back, so a later change to them in the draft would not be
    // seen here.
    const _SCHEDULED& item = m_draft.shown();
    QLineEdit* title = makeTextField(item.szTitle, titleLength, "title");
    connect(title, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_draft.setTitle(text);
        emit edited();
    });
    QComboBox* type = makeTypeList(types);
    m_autoUpdate = makeCheckBox("Event Log auto-update", "autoUpdate");
    m_autoUpdate->setChecked(item.sAutoX != AUTOX_OFF);
    // No edited() here: the tick goes into the draft without a refresh of the form.
    connect(m_autoUpdate, &QCheckBox::toggled, this, [this](bool isOn) { m_draft.setAutoUpdate(isOn); });
    auto* priority = new PriorityPicker(item.lPriority);
    connect(priority, &PriorityPicker::chosen, this, [this](qint32 rgb) { m_draft.setPriority(rgb); });

    auto* group = new QGroupBox("Event");
    auto* grid = new QGridLayout(group);
    grid->addWidget(makeCaption("Title:", title), 0, 0);
    grid->addWidget(title, 0, 1);
    grid->addWidget(makeCaption("Type:", type), 0, 3);
    grid->addWidget(type, 0, 4);
    grid->addWidget(m_autoUpdate, 1, 1);
    grid->addWidget(new QLabel("Priority:"), 1, 3);
    grid->addWidget(priority, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 32 * fontMetrics().averageCharWidth());
    // Column 2 holds no widget; its width is the gap between the title and the type.
    grid->setColumnMinimumWidth(2, fontMetrics().averageCharWidth());
    return group;
}

QComboBox* ItemForm::makeTypeList(QList<tkraall::EventType> types) {
    // The list is taken by value because the item's own type may have to be added. With five types
    // in the settings and a deleted one on the item, the sixth entry, index 5, is the item's own.
    const tkraall::EventType own{m_draft.shown().szEvent, m_draft.shown().sIcon};
    if (!own.name.isEmpty() && !types.contains(own))
        types.append(own); // it has been deleted from the settings

    auto* list = new QComboBox;
    list->setObjectName("type");
    // Keeps a long type name from widening the whole form.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (const tkraall::EventType& type : types)
        list->addItem(tkraall::Icon_GetIcon(type.icon), type.name);
    // An unlisted type with an empty name gives -1, which leaves the list with nothing chosen.
    list->setCurrentIndex(types.indexOf(own));
    connect(list, &QComboBox::currentIndexChanged, this, [this, types](int index) {
        // The captured copy has the same order as the list's entries, the added type included, so
        // the index fits both. value() yields an empty type for index -1, where at() would fail.
        m_draft.setType(types.value(index));
        emit edited();
    });
    return list;
}

QGroupBox* ItemForm::makeDateGroup() {
    // The box offers 31 whatever the month is.
    QSpinBox* day = bind(makeSpinBox(1, 31, "day"), &_SCHEDULED::sDay, "Day");
    day->setWrapping(true);
    QSpinBox* hour = bind(makeClockSpinBox(0, 23, "hour"), &_SCHEDULED::sHour, "Hour");

    auto* group = new QGroupBox("Initial date / time");
    auto* grid = new QGridLayout(group);
    grid->addWidget(makeCaption("~Date:", day), 0, 0);
    grid->addWidget(day, 0, 1);
    // With the offset of 1, a box value of 0 is stored as month 1 and 11 as month 12.
    grid->addWidget(bind(makeMonthSpinBox("month"), &_SCHEDULED::sMonth, "Month", 1), 0, 3);
    grid->addWidget(bind(makeSpinBox(GuiYear(GuiNow()), lastYear, "year"), &_SCHEDULED::sYear, "Year"), 0, 5);
    grid->addWidget(makeCaption("T~ime:", hour), 1, 0);
    grid->addWidget(hour, 1, 1);
    grid->addWidget(new QLabel(":"), 1, 2);
    grid->addWidget(bind(makeClockSpinBox(0, 59, "minute"), &_SCHEDULED::sMinute, "Minute"), 1, 3);
    grid->addWidget(new QLabel(" "), 0, 4); // as far from the month as the colon keeps the day
    for (const int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);
    return group;
}

QGroupBox* ItemForm::makeDurationGroup() {
    auto* group = new QGroupBox("Duration");
    auto* grid = new QGridLayout(group);
    // Without a cell, the first widget of an empty grid goes to row 0, column 0.
    grid->addWidget(bind(makeSpinBox(0, 23, "durationHours"), &_SCHEDULED::sHHDuration, "Duration, hours"));
    grid->addWidget(new QLabel("hours"), 0, 1);
    grid->addWidget(
        bind(makeSpinBox(0, 59, "durationMinutes"), &_SCHEDULED::sMMDuration, "Duration, minutes"), 1, 0);
    grid->addWidget(new QLabel("mins."), 1, 1);
    return group;
}

QGroupBox* ItemForm::makeRepetitionGroup() {
    auto* group = new QGroupBox("Repetition");
    auto* column = new QVBoxLayout(group);
    auto* kinds = new QButtonGroup(group);
    // Each button's id is the very value stored in sOption, so the two convert without a table.
    kinds->addButton(makeRadioButton("One ~time", "oneTime"), REPEAT_ONCE);
    kinds->addButton(makeRadioButton("~Simple repetition", "simple"), REPEAT_INTERVAL);
    kinds->addButton(makeRadioButton("Re~curring date", "recurringDate"), REPEAT_DATE);
    kinds->addButton(makeRadioButton("Recurring ~weekday", "recurringWeekday"), REPEAT_WEEKDAY);
    for (QAbstractButton* button : kinds->buttons())
        column->addWidget(button);
    // Checked before the connections below, so that opening an item does not apply the presets of
    // its kind.
    kinds->button(m_draft.shown().sOption)->setChecked(true);
    // A change of kind toggles two buttons, the old and the new, so this runs more than once. It
    // asks the group which one is checked instead of trusting the id that the signal carries.
    const auto choose = [this, kinds] {
        m_draft.set(&_SCHEDULED::sOption, kinds->checkedId());
        emit edited();
    };
    // The arrow keys toggle without a click, and a click on the chosen kind applies its presets again.
    connect(kinds, &QButtonGroup::idToggled, this, choose);
    connect(kinds, &QButtonGroup::idClicked, this, choose);
    return group;
}

QGroupBox* ItemForm::makeSimpleGroup() {
    auto* group = new QGroupBox("Simple options");
    auto* grid = new QGridLayout(group);
    int column = 0;
    const auto add = [&](const QString& heading, int maximum, const QString& name, ItemField field) {
        grid->addWidget(new QLabel(heading), 0, column);
        // The heading is short, so the accessible name is made from the widget's name: "Interval,
        // minutes" for "Mins.". The column moves on only here, after the heading above has used
        // it.
        grid->addWidget(bind(makeSpinBox(0, maximum, name), field, "Interval, " + name), 1, column++);
    };
    add("Mins.", 59, "minutes", &_SCHEDULED::sMins);
    add("Hours", 23, "hours", &_SCHEDULED::sHours);
    add("Days", 31, "days", &_SCHEDULED::sDays);
    add("Months", 11, "months", &_SCHEDULED::sMonths);
    add("Years", 99, "years", &_SCHEDULED::sYears);
    return group;
}

QGroupBox* ItemForm::makeRecurringDateGroup() {
    // The day list counts from 0 and the item from 1: a box value of 14 is stored as sDateDate 15.
    // The interval is stored just as the box has it.
    return makeSentence(
        "Date options",
        {new QLabel("On the"),
         bind(makeList(dayOfMonthTexts(), "dayOfMonth"), &_SCHEDULED::sDateDate, "Day of the month", 1),
         new QLabel("of every"),
         bind(makeList(dateIntervalTexts(), "dateInterval"), &_SCHEDULED::sDateMonth, "Months")});
}

QGroupBox* ItemForm::makeValidWeekdaysGroup() {
    auto* group = new QGroupBox("Valid weekdays");
    auto* row = new QHBoxLayout(group);
    for (const QString& name : weekdayTexts()) {
        QCheckBox* box = makeCheckBox(name + ".", name);
        // The index is captured before the box is appended below, so the first box gets 0 and the
        // seventh 6. showDraft() relies on the same order to read sValidWeekdays.
        connect(box, &QCheckBox::toggled, this,
                [this, weekday = static_cast<int>(m_weekdays.size())](bool isValid) {
                    m_draft.setValidWeekday(weekday, isValid);
                    emit edited();
                });
        m_weekdays.append(box);
        row->addWidget(box);
    }
    row->addStretch();
    // Behind the stretch, at the right end, so that its coming and going does not move the boxes.
    row->addWidget(m_neverDue = makeNeverDueSign());
    return group;
}

QWidget* ItemForm::makeNeverDueSign() {
    auto* sign = new QWidget;
    sign->setObjectName("neverDue");
    auto* row = new QHBoxLayout(sign);
    row->setContentsMargins({});
    auto* icon = new QLabel;
    const int size = fontMetrics().height();
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    row->addWidget(icon);
    row->addWidget(new QLabel("Never due"));
    sign->setToolTip("None of its days is a valid weekday.");
    sign->hide();
    return sign;
}

QGroupBox* ItemForm::makeRecurringWeekdayGroup() {
    // No offsets here: all three lists store their box values unchanged.
    return makeSentence(
        "Weekday options",
        {new QLabel("On"),
         bind(makeList(weekdayNumberTexts(), "weekdayNumber"), &_SCHEDULED::sWeekdayNumber,
              "Which one in the month"),
         bind(makeList(weekdayTexts(), "weekday"), &_SCHEDULED::sWeekday, "Weekday"), new QLabel("of every"),
         bind(makeList(weekIntervalTexts(), "weekInterval"), &_SCHEDULED::sWeekmonth, "Weeks or months")});
}

QSpinBox* ItemForm::bind(QSpinBox* spinBox, ItemField field, const QString& accessibleName, int offset) {
    // The box keeps its starting value until showDraft() runs. It is returned so that the call can
    // stand inside addWidget(), which gives it an owner.
    spinBox->setAccessibleName(accessibleName);
    m_bindings.push_back({spinBox, field, offset});
    connect(spinBox, &QSpinBox::valueChanged, this, [this, field, offset](int value) {
        // Qt also reports an unchanged value, when Enter is pressed.
        if (m_draft.shown().*field == value + offset)
            return;
        m_draft.set(field, value + offset);
        emit edited();
    });
    return spinBox;
}

void ItemForm::showDraft() {
    const _SCHEDULED& item = m_draft.shown();
    for (const auto& [spinBox, field, offset] : m_bindings) {
        spinBox->setEnabled(m_draft.isInUse(field));
        // The reverse of bind(), which adds the offset: a stored month 3 becomes box value 2.
        const int value = item.*field - offset;
        if (value == spinBox->value())
            continue; // setting it would disturb the user's typing
        // A stored value may lie outside the usual range, as last year does.
        const QSignalBlocker quiet(spinBox);
        // The range is only ever widened, never narrowed. A stored interval of 120 years turns 0
        // to 99 into 0 to 120; without that, setValue() would show 99 while the draft still held
        // 120.
        spinBox->setRange(std::min(spinBox->minimum(), value), std::max(spinBox->maximum(), value));
        spinBox->setValue(value);
    }
    for (qsizetype weekday = 0; weekday < m_weekdays.size(); ++weekday) {
        QCheckBox* box = m_weekdays[weekday];
        // Unblocked, setChecked() would write to the draft and emit edited(), which leads straight
        // back into this function.
        const QSignalBlocker quiet(box);
        box->setChecked(item.sValidWeekdays[weekday] != 0);
        box->setEnabled(m_draft.offersWeekdays());
    }
    // Not greyed with the boxes: it matters most where they cannot be changed.
    m_neverDue->setVisible(m_draft.neverComesDue());

    // Only greyed: the tick stays as the user left it.
    m_autoUpdate->setEnabled(m_draft.DLG_Freq_DoEnableLog());
    // One field stands for its whole group. Disabling the group also greys the words between the
    // boxes, and a box inside it stays disabled whatever its own setting.
    m_simpleGroup->setEnabled(m_draft.isInUse(&_SCHEDULED::sMins));
    m_recurringDateGroup->setEnabled(m_draft.isInUse(&_SCHEDULED::sDateDate));
    m_recurringWeekdayGroup->setEnabled(m_draft.isInUse(&_SCHEDULED::sWeekday));
}

} // namespace tkrapim
