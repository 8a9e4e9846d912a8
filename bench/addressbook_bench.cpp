/*
 * Times opening, changing tabs, sorting, importing and converting in a running address book,
 * beside a bare Qt table as a yardstick. Each benchmark first builds a RunningBook, which starts
 * the library in a temporary folder and fills it, and then drives the book through its widgets and
 * model. Where a window is grabbed, the grab forces it to be painted, so painting is part of the
 * figure. targets() pairs the results by the names of the benchmark functions.
 */
#include "addressbook/core/transfer_text.h"
#include "addressbook/ui/address_model.h"
#include "addressbook/ui/import_dialog.h"
#include "addressbook/ui/library.h"
#include "bench/ratios.h"
#include "platform/ui/windows.h"
#include "tests/addressbook/old_file_bytes.h"
#include "tests/rig/folders.h"
#include "tests/rig/widgets.h"
#include "tkraall.h"
#include "tkrabook.h"

#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>

namespace {

using namespace tkrabook;

constexpr int largeBook = 10'000;

/// The names are spread over the alphabet, and come in no order.
Contact person(int number) {
    // 7919 and 100,003 have no common factor, so numbers below 100,003 give different remainders.
    // Number 1 gives 7919, which is 63z in base 36, and so the name B63z; number 13 gives 102,947
    // % 100,003 = 2944. The product fits an int up to a number of about 271,000.
    const QString scrambled = QString::number(number * 7919 % 100'003, 36);
    // 31 and 10,000 have no common factor either, so the phone numbers of 10,000 people all
    // differ.
    const QString phone = QString("555 %1").arg(number * 31 % 10'000);
    return {{noRecord, 1, QChar('A' + number % 26) + scrambled, "Ann " + scrambled, "Dr",
             "Firm of " + scrambled, phone, phone, phone, "12", scrambled + "@mail.example"},
            {scrambled + " High Street\nLeeds", "Call after six"}};
}

/// The library, running in a folder of its own that holds that many addresses.
struct RunningBook {
    explicit RunningBook(int count) {
        // The folder is a member and so exists before this body runs. tkraall has to be started on
        // it before the library is.
        tkraall::start(folder.path());
        start();
        std::vector<Contact> contacts;
        contacts.reserve(count);
        for (int number = 0; number < count; ++number)
            contacts.push_back(person(number));
        if (!library().store.add(contacts))
            qFatal("cannot fill the book");
        // Leaves the data file closed, so that what opens the book later begins from a closed
        // file.
        library().store.CloseDataFile();
    }

    // Undoes the constructor in reverse. The folder is removed last, as a member, when nothing is
    // running in it any more.
    ~RunningBook() {
        stop();
        tkraall::stop();
    }

    Q_DISABLE_COPY_MOVE(RunningBook)

    rig::TempFolder folder;
};

QWidget* openBook() {
    Dialer_Start();
    return library().window;
}

QTableView* listOf(const QWidget* book) {
    return rig::child<QTableView>(book, "list");
}

/// rig::waitUntil() naps between its looks, which would be measured too.
void runUntil(const std::function<bool()>& isDone) {
    // Sleeps until an event arrives and looks at the condition after each batch. The condition
    // must therefore come true through an event, or the loop goes on waiting.
    while (!isDone())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The texts are copied out of the book's own model before the timing starts, so the loop measures
// only a standard model and view that show the same cells at the same window size.
void bareTable(benchmark::State& state) {
    const RunningBook running(largeBook);
    const QAbstractItemModel* source = listOf(openBook())->model();
    QStringList cells;
    const int columns = source->columnCount();
    // Cells are numbered row by row: with 8 columns, cell 19 is row 2, column 3.
    for (int cell = 0; cell < largeBook * columns; ++cell)
        cells += source->index(cell / columns, cell % columns).data().toString();

    while (state.KeepRunning()) {
        QStandardItemModel model(largeBook, columns);
        for (int cell = 0; cell < cells.size(); ++cell)
            model.setItem(cell / columns, cell % columns, new QStandardItem(cells.at(cell)));
        QTableView table;
        table.setModel(&model);
        table.resize(library().window->size());
        table.show();
        table.grab();
        // Deleting the items is kept out of the figure. Without clear() the model's destructor
        // would do it at the end of the pass, with the clock running again.
        state.PauseTiming();
        model.clear();
        state.ResumeTiming();
    }
}

void opening(benchmark::State& state) {
    const RunningBook running(largeBook);
    while (state.KeepRunning()) {
        openBook()->grab();
        state.PauseTiming();
        // Takes down what was opened, untimed, so that the next pass has to open the book again.
        tkrabook_shutdown();
        state.ResumeTiming();
    }
}

void tabChange(benchmark::State& state) {
    const RunningBook running(largeBook);
    QWidget* book = openBook();
    auto* tabs = rig::child<QTabBar>(book, "tabs");
    while (state.KeepRunning()) {
        // Going back and forth between tabs 0 and 7 makes each pass a real change; setting the
        // index that is already current would do nothing.
        tabs->setCurrentIndex(tabs->currentIndex() == 0 ? 7 : 0);
        book->grab();
    }
}

void sorting(benchmark::State& state) {
    const RunningBook running(largeBook);
    QWidget* book = openBook();
    // The cast holds only while the list shows the AddressModel directly, with no proxy model
    // between them.
    auto* model = static_cast<AddressModel*>(listOf(book)->model());
    while (state.KeepRunning()) {
        // Alternating the field keeps a pass from sorting by the order that the list already has.
        model->Addresses_Sort(model->sortField() == SortField::Email ? SortField::Organization
                                                                     : SortField::Email);
        book->grab();
    }
}

void importing(benchmark::State& state, int count) {
    const RunningBook running(0);
    QByteArray text;
    for (int number = 0; number < count; ++number)
        text += exportedLine(person(number));
    running.folder.write("people.csv", text);
    auto* dialog = new ImportDialog(openBook(), library().store);
    openDialog(dialog);
    // An enabled "file" widget is taken to mean that loading or importing is over. It has to be
    // disabled by the time load() or click() returns, or runUntil would come back at once and the
    // work would go unmeasured.
    const auto isIdle = [dialog] { return rig::child(dialog, "file")->isEnabled(); };

    while (state.KeepRunning()) {
        dialog->load(running.folder.path("people.csv"));
        runUntil(isIdle);
        auto* importFields = rig::child<QListWidget>(dialog, "importFields");
        // Pairs field n of the book with column n of the file. This relies on exportedLine writing
        // its columns in the order of transferFields, and on the rows of both lists keeping their
        // numbers as pairs are made.
        for (int field = 0; field < std::ssize(transferFields); ++field) {
            rig::child<QListWidget>(dialog, "addressFields")->setCurrentRow(field);
            importFields->setCurrentRow(field);
            QTest::keyClick(importFields, Qt::Key_Return);
        }
        rig::child<QPushButton>(dialog, "import")->click();
        runUntil(isIdle);
    }
    // Keeps an import that lost addresses from passing as a fast one. The exact count is right
    // because the book began empty and oncePerFolder allows a single pass.
    if (library().store.addresses().size() != count)
        state.SkipWithError("addresses are missing");
}

// Writes a file in the old format, the count followed by one record for each person, and times
// opening the book until that file has been converted.
void converting(benchmark::State& state, int count) {
    const RunningBook running(0);
    QByteArray bytes = oldNumber(count);
    for (int number = 0; number < count; ++number) {
        const Contact contact = person(number);
        const QByteArray phone = contact.address.homePhone.toUtf8();
        bytes += oldRecord({contact.address.lastName.toUtf8(), "Ann", "Dr",
                            contact.address.organization.toUtf8(), phone, phone, "12", phone,
                            contact.address.email.toUtf8(), contact.texts.szAddress.toUtf8()});
    }
    running.folder.write("tkrabook.dat", bytes);

    while (state.KeepRunning()) {
        openBook();
        // The conversion counts as finished when the old file has left the folder, which is also
        // why a second pass would find nothing to convert.
        runUntil([&running] { return !running.folder.has("tkrabook.dat"); });
    }
    if (library().store.addresses().size() != count)
        state.SkipWithError("addresses are missing");
}

// Each repetition calls the benchmark function anew and so fills a new book, outside the timing;
// its four iterations share that book.
void often(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5);
}

/// For what uses up its folder.
void oncePerFolder(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
}

// BENCHMARK registers a function that takes the state alone, so each count has a wrapper, whose
// plain name targets() can refer to.
void import1000(benchmark::State& state) {
    importing(state, 1'000);
}
void import10000(benchmark::State& state) {
    importing(state, 10'000);
}
void convert1000(benchmark::State& state) {
    converting(state, 1'000);
}
void convert10000(benchmark::State& state) {
    converting(state, 10'000);
}

BENCHMARK(bareTable)->Apply(often);
BENCHMARK(opening)->Apply(often);
BENCHMARK(tabChange)->Apply(often);
BENCHMARK(sorting)->Apply(often);
BENCHMARK(import1000)->Apply(oncePerFolder);
BENCHMARK(import10000)->Apply(oncePerFolder);
BENCHMARK(convert1000)->Apply(oncePerFolder);
BENCHMARK(convert10000)->Apply(oncePerFolder);

} // namespace

// The main function of the benchmarks calls this, so a benchmark program needs exactly one
// definition. The quoted names must be changed along with the functions registered above.
std::vector<bench::Target> bench::targets() {
    return {
        {"opening 10,000 addresses / a bare Qt table", "opening", "bareTable", 2},
        {"a tab change / opening the book", "tabChange", "opening", 1},
        {"a sort / opening the book", "sorting", "opening", 1},
        {"importing 10,000 addresses / 1,000", "import10000", "import1000", 12},
        {"converting 10,000 addresses / 1,000", "convert10000", "convert1000", 12},
    };
}
