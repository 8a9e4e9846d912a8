/*
 * Lets the user edit the call figures of an address's home and work number. The dialog works on
 * its own copy of the address: each spin box writes straight into a field of that copy whenever
 * its value changes, and accept() hands the copy to the store. The groups hold references into the
 * copy, so it has to stay in place while the boxes are in use.
 */
#include "addressbook/ui/dialer/statistics_dialog.h"

#include "platform/ui/controls.h"
#include "platform/ui/list_spin_box.h"
#include "tkraall.h"

#include <QGridLayout>
#include <QGroupBox>

namespace tkrabook {
namespace {

constexpr int mostHours = 999;

/// Emptying it is a way to reset it, where a plain spin box would go back to the old number.
class NumberBox : public QSpinBox {
public:
    NumberBox(int lowest, int highest) { setRange(lowest, highest); }

protected:
    // Qt calls this when editing ends on a text that is not acceptable. An emptied day box becomes
    // 1, an emptied hours box 0.
    void fixup(QString& text) const override {
        if (text.trimmed().isEmpty())
            text = textFromValue(minimum());
    }
};

/// Four rows of three spin boxes, which keep one CallStatistics up to date.
class StatisticsGroup : public QGroupBox {
public:
    StatisticsGroup(const QString& title, CallStatistics& calls)
        : QGroupBox(title), m_grid(new QGridLayout(this)) {
        addRow("Date");
        // The offset of 1 joins a box that counts months from 0 to a field that counts them from
        // 1: month 3 is shown as value 2.
        addField("Date", "month", makeMonthSpinBox({}), calls.date.month, 1);
        addField("Date", "day", new NumberBox(1, 31), calls.date.day);
        addField("Date", "year", new NumberBox(0, 9999), calls.date.year);
        addTime("Time", 23, calls.time);
        addTime("Duration", mostHours, calls.duration);
        addTime("Total", mostHours, calls.total);
    }

private:
    static constexpr int columns = 4;

    void add(QWidget* widget) {
        // Places widgets in the order in which they are added, so each row must be exactly one
        // caption and three boxes. The caption "Time:" comes when count() is 4 and lands in row 1,
        // column 0.
        m_grid->addWidget(widget, m_grid->count() / columns, m_grid->count() % columns);
    }

    void addRow(const QString& row) { add(new QLabel(row + ':')); }

    void addTime(const QString& row, int highestHour, CallTime& time) {
        addRow(row);
        addField(row, "hours", new NumberBox(0, highestHour), time.hours);
        addField(row, "minutes", new NumberBox(0, 59), time.minutes);
        addField(row, "seconds", new NumberBox(0, 59), time.seconds);
    }

    /// `number` is the box's value plus `offset`.
    void addField(const QString& row, const QString& part, QSpinBox* box, qint16& number, int offset = 0) {
        const QString name = QStringList{title(), row, part}.join(' ').toLower();
        box->setObjectName(name);
        box->setAccessibleName(name);
        box->setToolTip(part);
        box->setMinimumWidth(fontMetrics().height() * 4);
        // Refers to the field of CallStatistics itself, not to the parameter, and so stays valid
        // after addField returns.
        const auto follow = [&number, offset](int value) { number = static_cast<qint16>(value + offset); };
        box->setValue(number - offset);
        // setValue() forces the number into the box's range, and nothing is connected yet to pass
        // that on. This call does it: a stored day of 0 shows as 1 and becomes 1 in the copy too,
        // so that what is stored agrees with what is seen.
        follow(box->value());
        connect(box, &QSpinBox::valueChanged, this, follow);
        add(box);
    }

    QGridLayout* m_grid;
};

} // namespace

StatisticsDialog::StatisticsDialog(QWidget* owner, AddressStore& store, _ADDRESSES address)
    : QDialog(owner), m_store(store), m_address(std::move(address)) {
    setWindowTitle("Call Statistics - " + withoutOuterBlanks(m_address.firstName + ' ' + m_address.lastName));
    tkraall::setHelpPanel(this, HELP_CALL_STATISTICS);

    QPushButton* ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this);
    QPushButton* help = tkraall::makeHelpButton(HELP_CALL_STATISTICS);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(fontMetrics().height() * 2 / 3);
    grid->addWidget(new StatisticsGroup("Home", m_address.home), 0, 0);
    grid->addWidget(new StatisticsGroup("Work", m_address.work), 0, 1);
    grid->addLayout(makeButtonRow({ok, cancel, help}), 1, 0, 1, 2);
    ok->setDefault(true);
}

void StatisticsDialog::accept() {
    // Alt+O leaves the focus in the box that is being typed into.
    if (auto* box = qobject_cast<QSpinBox*>(focusWidget()))
        box->interpretText();
    // By now interpretText() has sent a newly typed value through valueChanged into m_address. If
    // storing fails, the dialog and the copy remain as they are for another try.
    if (tkraall::report(this, m_store.Address_Put(m_address)))
        QDialog::accept();
}

} // namespace tkrabook
