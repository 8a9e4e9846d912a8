/*
 * Feeds a list of contacts to the store, one portion per timer shot, so that the event loop runs
 * between them. goOn() either finishes or starts the timer, and addPortion() stores the next
 * contacts and returns to goOn(). A failure leads to a smaller portion or, at a single contact, to
 * a message whose answer resumes or ends the run. m_done doubles as the position in the list, so
 * skipping a contact means counting it.
 */
#include "addressbook/ui/bulk_adder.h"

#include "tkraall.h"

namespace tkrabook {

BulkAdder::BulkAdder(AddressStore& store, QWidget* owner, QString question)
    : m_store(store), m_owner(owner), m_question(std::move(question)) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(1);
    connect(&m_pause, &QTimer::timeout, this, &BulkAdder::addPortion);
}

void BulkAdder::start(QList<Contact> contacts) {
    m_contacts = std::move(contacts);
    m_done = 0;
    m_portion = fullPortion();
    m_hasSkipped = false;
    m_isRunning = true;
    goOn();
}

/// Every portion rewrites the data file, so their number must not grow with that of the addresses.
qsizetype BulkAdder::fullPortion() const {
    // A tenth, rounded up, but at least 100: 250 contacts go in portions of 100, 1234 in portions
    // of 124.
    return std::max<qsizetype>(100, (total() + 9) / 10);
}

void BulkAdder::addPortion() {
    const qsizetype count = std::min(m_portion, total() - m_done);
    if (const Status added =
            m_store.add({m_contacts.constData() + m_done, static_cast<std::size_t>(count)})) {
        m_done += count;
        // Doubling climbs back after a failure: 12 stored leads to 24, then 48, up to the full
        // portion.
        m_portion = std::min(2 * count, fullPortion());
        goOn();
    } else if (count > 1) {
        // m_done stays, so the same contacts are tried again: 100, 50, 25, 12, 6, 3, 1.
        m_portion = count / 2;
        goOn();
    } else if (added.reason() == bookIsFull) {
        tellThatTheBookIsFull();
    } else {
        askWhetherToGoOn(added);
    }
}

void BulkAdder::tellThatTheBookIsFull() {
    const qsizetype leftOut = total() - m_done;
    const QString text = QString("The address book is full. %1 of the %2 addresses could not be added.")
                             .arg(leftOut)
                             .arg(total());
    tkraall::MBox(m_owner, "ok", "e", 0, {}, text, [this, leftOut](Answer) {
        m_hasSkipped = true;
        // Those left out count as done, so done() still reaches total().
        m_done += leftOut;
        finish(true);
    });
}

void BulkAdder::askWhetherToGoOn(const Status& failure) {
    const QString text = Status::cannotWrite(failure.path(), failure.reason()).headed(m_question).message();
    tkraall::MBox(m_owner, "yn", "e", 0, {}, text, [this](Answer answer) {
        if (answer != MBID_YES) {
            finish(false);
            return;
        }
        m_hasSkipped = true;
        ++m_done;
        goOn();
    });
}

void BulkAdder::goOn() {
    // An empty list ends here at once, before start() returns.
    if (m_done == total()) {
        finish(true);
        return;
    }
    emit progressed();
    m_pause.start();
}

void BulkAdder::finish(bool isComplete) {
    m_isRunning = false;
    emit finished(isComplete);
}

} // namespace tkrabook
