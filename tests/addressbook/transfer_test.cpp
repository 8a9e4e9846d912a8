/*
 * Tests the way of addresses out to text files and back. The TransferText tests call the functions
 * that split a file into fields, turn a line into a contact and write a contact as a line. The
 * TransferTest ones work the import and export dialogs: open one, choose a file, wait until it is
 * idle, assign fields and run it. They then compare the store, the files and the messages, also
 * for a full disk, a full book, a read-only folder, keys typed too early and an exit halfway.
 */
#include "addressbook/core/address_record.h"
#include "addressbook/core/address_sections.h"
#include "addressbook/core/transfer_text.h"
#include "addressbook/ui/import_dialog.h"
#include "tests/addressbook/book_window_fixture.h"
#include "tests/rig/code_pages.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

namespace tkrabook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(TransferText, FilesAreTakenApartAsTheirFormAllows) {
    const struct {
        const char* what;
        // No case says which encoding it has, so the reader must tell from the bytes. Byte 81 for
        // ü means code page 850, FC for ü the Windows one. The mark EF BB BF goes only from the
        // very beginning of the file, and a final 1A is dropped.
        QByteArray bytes;
        // Empty lines give no entry, and a blank after a separating comma is dropped. A quote
        // inside a quoted field need not be doubled if the text goes on behind it, as in "Al "Bo"
        // C". A field whose quote is never closed ends with its line, so that it cannot swallow
        // the next address.
        QList<QStringList> lines;
    } cases[] = {
        {"empty lines, and no end to the last", "\"a\",\"b\"\r\n\r\n\"c\",\"\"", {{"a", "b"}, {"c", ""}}},
        {"no quotes", "a, b\nc,d,e\n", {{"a", "b"}, {"c", "d", "e"}}},
        {"quotes, commas and line ends in a field", "\"a\"\",\"\"b\",\"c\r\nd\"\r\n", {{"a\",\"b", "c\nd"}}},
        {"quotes that were not doubled",
         "\"Al \"Bo\" C\",\"\",\"x\"\r\nplain,line\n\"a\", \"b\"",
         {{"Al \"Bo\" C", "", "x"}, {"plain,line"}, {"a\", \"b"}}},
        {"a quote that is never closed", "\"a\",\"b\n\"c\",\"d", {{"a", "b"}, {"c", "d"}}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF\"山\",é", {{"山", "é"}}},
        {"a mark that begins a field and not the file",
         "\"\xEF\xBB\xBF\x01\"",
         {{QStringView(u"\uFEFF\x01").toString()}}},
        {"code page 850 with an end mark", "M\x81ller,x\r\n\x1A", {{"Müller", "x"}}},
        {"carriage returns alone", "a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
        {"nothing", "", {}},
        {"semicolons, with commas in fields that are not quoted",
         "M\xFCller, J\xF6rg;K\xF6ln;\"a;b\"\r\n1,5;2\r\n",
         {{"Müller, Jörg", "Köln", "a;b"}, {"1,5", "2"}}},
        {"tabs, and empty fields", "a\t\tb\n\t\"x\ty\"\t\n", {{"a", "", "b"}, {"", "x\ty", ""}}},
        {"separators in quotes do not count", "\"a;b;c\",d\n", {{"a;b;c", "d"}}},
        {"on a tie the comma", "a;b,c\n", {{"a;b", "c"}}},
        {"semicolons with quotes that were not doubled", "\"Al \"Bo\" C\";\"x\"\n", {{"Al \"Bo\" C", "x"}}},
    };
    // The separator is found by counting outside quotes. In "a;b;c",d the two semicolons are
    // quoted, so the one comma wins; in a;b,c there is one of each and the comma is preferred.
    for (const auto& [what, bytes, lines] : cases)
        EXPECT_EQ(readImportText(bytes).lines, lines) << what;
}

TEST(TransferText, TheSampleIsTheFirstAddressWithItsLineBreaks) {
    const struct {
        const char* what;
        QByteArray bytes;
        // The first address as it stands in the file, quotes included, but with line feeds as its
        // only line breaks. Empty lines before it are passed over, and a break inside a quoted
        // note does not end it. If the quote is never closed, the sample ends with the line.
        QString sample;
    } cases[] = {
        {"a note of two lines", "\r\n\"Ames\";\"call\r\nat six\"\r\n\"Bo\";\"\"\r\n",
         "\"Ames\";\"call\nat six\""},
        {"a quote that is never closed", "\"Ames,\"call\nBo,x\n", "\"Ames,\"call"},
        {"one line alone", "Ames", "Ames"},
    };
    for (const auto& [what, bytes, sample] : cases)
        EXPECT_EQ(readImportText(bytes).sample, sample) << what;
}

TEST(TransferText, FilesOfOtherProgramsComeInAsTheyWereWritten) {
    // WhereNeeded puts quotes only around a field that contains the separator, a quote or a line
    // feed. Whether a comma needs them thus depends on the writer's separator.
    enum class Quotes { Always, WhereNeeded };
    const struct {
        const char* program;
        /// Nothing for UTF-8.
        const char* codePage;
        // Whether the file begins with the three bytes of the UTF-8 mark. One writer of UTF-8 does
        // without it, so the reader cannot depend on it.
        bool hasMark;
        const char* lineEnd;
        Quotes quotes;
        /// After each field, as Thunderbird writes them.
        bool endsWithSeparator;
        QStringList heading;
        // Stands last so that the rows for comma files can leave it out.
        char separator = ',';
    } writers[] = {
        {"Excel, comma delimited",
         "CP1252",
         false,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"Vorname", "Nachname", "Firma", "Straße", "Ort", "Telefon", "E-Mail", "Notiz"}},
        {"Excel, MS-DOS",
         "IBM850",
         false,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"Vorname", "Nachname", "Firma", "Straße", "Ort", "Telefon", "E-Mail", "Notiz"}},
        {"Excel, UTF-8",
         nullptr,
         true,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"Prénom", "Nom", "Société", "Rue", "Ville", "Téléphone", "Courriel", "Remarque"}},
        {"LibreOffice, Western Europe (Windows-1252)",
         "CP1252",
         false,
         "\n",
         Quotes::WhereNeeded,
         false,
         {"Prénom", "Nom", "Société", "Rue", "Ville", "Téléphone", "Courriel", "Remarque"}},
        {"LibreOffice, Western Europe (DOS-850)",
         "IBM850",
         false,
         "\n",
         Quotes::WhereNeeded,
         false,
         {"Fornavn", "Efternavn", "Firma", "Gade", "By", "Telefon", "E-mail", "Bemærkning"}},
        {"LibreOffice, UTF-8",
         nullptr,
         false,
         "\n",
         Quotes::WhereNeeded,
         false,
         {"Fornavn", "Efternavn", "Firma", "Gade", "By", "Telefon", "E-mail", "Bemærkning"}},
        {"Thunderbird, the system's code page",
         "CP1252",
         false,
         "\r\n",
         Quotes::WhereNeeded,
         true,
         {"First Name", "Last Name", "Organization", "Home Address", "Home City", "Home Phone",
          "Primary Email", "Notes"}},
        {"Thunderbird, UTF-8",
         nullptr,
         true,
         "\r\n",
         Quotes::WhereNeeded,
         true,
         {"First Name", "Last Name", "Organization", "Home Address", "Home City", "Home Phone",
          "Primary Email", "Notes"}},
        {"Outlook",
         "CP1252",
         false,
         "\r\n",
         Quotes::Always,
         false,
         {"First Name", "Last Name", "Company", "Home Street", "Home City", "Home Phone", "E-mail Address",
          "Notes"}},
        {"Google Contacts",
         nullptr,
         false,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"First Name", "Last Name", "Organization Name", "Address 1 - Street", "Address 1 - City",
          "Phone 1 - Value", "E-mail 1 - Value", "Notes"}},
        {"Excel in German, CSV (Trennzeichen-getrennt)",
         "CP1252",
         false,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"Vorname", "Nachname", "Firma", "Straße", "Ort", "Telefon", "E-Mail", "Notiz"},
         ';'},
        {"Excel in German, CSV UTF-8",
         nullptr,
         true,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"Vorname", "Nachname", "Firma", "Straße", "Ort", "Telefon", "E-Mail", "Notiz"},
         ';'},
        {"LibreOffice in German, Western Europe (Windows-1252)",
         "CP1252",
         false,
         "\n",
         Quotes::WhereNeeded,
         false,
         {"Vorname", "Nachname", "Firma", "Straße", "Ort", "Telefon", "E-Mail", "Notiz"},
         ';'},
        {"Excel, Text (tab delimited)",
         "CP1252",
         false,
         "\r\n",
         Quotes::WhereNeeded,
         false,
         {"First Name", "Last Name", "Company", "Street", "City", "Phone", "E-mail", "Notes"},
         '\t'},
        {"Thunderbird, tab separated, UTF-8",
         nullptr,
         false,
         "\r\n",
         Quotes::WhereNeeded,
         true,
         {"First Name", "Last Name", "Organization", "Home Address", "Home City", "Home Phone",
          "Primary Email", "Notes"},
         '\t'},
    };
    // The characters here exist in both code pages, so every writer can hold these rows. They
    // cover a comma in a company name, quotes and a line feed in a note, and a note that is empty
    // at the end of its line.
    const QList<QStringList> people = {
        {"Jörg", "Müller", "Café Süß", "Hauptstraße 5", "Köln", "0221 4711", "jm@example.org",
         "Grüße an Zoë"},
        {"Anaïs", "Suárez", "Garçon, Frères & Cie", "12 rue de l'Église", "Genève", "022 555 01",
         "as@example.org", "dit \"à bientôt\"\nle matin"},
        {"Søren", "Østergård", "Ærø Færger", "Nørregade 3", "Århus", "86 12 34", "so@example.org", ""},
    };
    // Neither code page has all of these characters, so the row is added for the UTF-8 writers
    // only. The last one lies outside the first 65536 code points and takes two QChars.
    const QStringList beyondBoth = {"Łukasz", "Dvořák", "山田商店", "Wąska 1", "Kraków", "", "", "😀"};

    for (const auto& [program, codePage, hasMark, lineEnd, quotes, endsWithSeparator, heading, separator] :
         writers) {
        QList<QStringList> rows = QList<QStringList>{heading} + people;
        if (!codePage)
            rows += beyondBoth;
        QStringList written;
        // Taken by reference, because the rows are also the expected result and may get one more
        // field below.
        for (QStringList& row : rows) {
            QStringList fields;
            for (const QString& field : row) {
                const bool isQuoted = quotes == Quotes::Always || field.contains(separator) ||
                                      field.contains(QRegularExpression("[\"\n]"));
                // Quotes inside the field are doubled before it is enclosed, so dit "à bientôt" is
                // written as "dit ""à bientôt""". The line feed in that note stays a line feed
                // even where lines end in CR LF.
                fields += isQuoted ? '"' + QString(field).replace("\"", "\"\"") + '"' : field;
            }
            written += fields.join(separator) + (endsWithSeparator ? QString(separator) : QString());
            // A separator at the end of a line reads as one more field, an empty one.
            if (endsWithSeparator)
                row += "";
        }
        const QString text = written.join(lineEnd) + lineEnd;
        const QByteArray bytes =
            codePage ? rig::inCodePage(text, codePage) : (hasMark ? "\xEF\xBB\xBF" : "") + text.toUtf8();

        const ImportText read = readImportText(bytes);
        // The heading has no line feed in its fields, so the sample must be exactly the first
        // written line.
        EXPECT_EQ(read.sample, written.first()) << program;
        EXPECT_EQ(read.separator, separator) << program;
        EXPECT_EQ(read.lines, rows) << program;
    }
}

TEST(TransferText, AnyFieldCanFillAnyPartOfAnAddress) {
    QStringList line;
    // Field n contains the number n, so the result shows directly which field was taken.
    for (int position = 1; position <= 60; ++position)
        line += QString::number(position);
    // Positions count from 1, and 0 means that nothing is assigned. The last name comes from field
    // 55. The first name asks for field 61 of a line of 60 and stays empty.
    ImportPositions positions{55, 61};
    // Entries 9 to 13 are the five address lines. The second gets field 2 and the fifth field 1,
    // which gives "2\n1": the order is that of the address, not of the file, and lines without a
    // position leave no gap.
    positions[10] = 2;
    positions[13] = 1;
    EXPECT_EQ(importedContact(line, positions), (Contact{{.lastName = "55"}, {"2\n1", ""}}));
}

TEST(TransferText, AnAddressEndsWithItsLastLineThatHoldsText) {
    const struct {
        const char* what;
        QStringList lines;
        // Lines with nothing but blanks or tabs go from the end only. An empty line before or
        // between others is kept, since the layout of the address may depend on it.
        QString address;
    } cases[] = {
        {"empty lines at the end", {"12 Main St", "Springfield", "", "", ""}, "12 Main St\nSpringfield"},
        {"blank ones", {"12 Main St", " ", "\t", "  ", ""}, "12 Main St"},
        {"one in between stays", {"1 Elm Rd", "", "Dover", "", ""}, "1 Elm Rd\n\nDover"},
        {"so does one at the start", {"", "Flat 2", "", "", ""}, "\nFlat 2"},
        {"no text at all", {"", "", "", "", ""}, ""},
        {"a line that the file does not reach", {"12 Main St", "Springfield"}, "12 Main St\nSpringfield"},
    };
    ImportPositions positions{};
    // Address line n is filled from field n of the case.
    for (int line = 0; line < 5; ++line)
        positions[9 + line] = line + 1;
    for (const auto& [what, lines, address] : cases)
        EXPECT_EQ(importedContact(lines, positions).texts.szAddress, address) << what;
}

TEST(TransferText, AnExportedLineHasFifteenFieldsAndLosesNoText) {
    // Nine texts, five address lines and the notes make the fifteen fields. The address has seven
    // lines, so the fifth field takes the rest, "5\n\n7", with its breaks. Blanks around an
    // address line go, and the CR LF and the lone CR in the notes become line feeds.
    const Contact contact{{0, 1, "O\"Hara", "Zoë", "", "Acme, Ltd", "h", "f", "w", "x", "e"},
                          {"1\n 2 \n\n4\n5\n\n7 ", " after six\r\nask for Bob\rat the door\n"}};
    EXPECT_EQ(exportedLine(contact),
              R"("O""Hara","Zoë","","Acme, Ltd","h","f","w","x","e",)"
              "\"1\",\"2\",\"\",\"4\",\"5\n\n7\",\"after six\nask for Bob\nat the door\n\"\r\n");
}

/// One address of a full book: texts with quotes, separators, tabs and characters beyond the code pages,
/// notes of two lines and addresses of up to eight lines, but no blanks around an address line and no empty
/// last line, which an export leaves out on purpose.
Contact variedContact(int number) {
    // Each text is one of these twelve words with a number behind it. The factors 7 and 5 share no
    // divisor with 12, so going up by one address or by one part passes through all the words.
    // Address 0 has 山田0 as its part 1, for instance, since 5 picks 山田 and 0 % 4 is 0.
    static const QStringList words = {"Müller", "O\"Hara", "Acme, Ltd", "a;b",        "tab\there", "山田",
                                      "Zoë",    "",        "😀",         "\"quoted\"", " ",         "x"};
    const auto text = [](int number, int part) {
        return words[(number * 7 + part * 5) % words.size()] + QString::number(number % (part + 3));
    };
    Contact contact;
    for (std::size_t field = 0; field < textFields.size(); ++field)
        contact.address.*textFields[field].text = text(number, static_cast<int>(field));
    QStringList address;
    // Between none and eight lines, so some addresses exceed the five line fields of an export and
    // need its joined last field. The parts from 20 on keep these texts apart from those of the
    // name and phone fields.
    for (int line = 0; line < number % 9; ++line)
        address += text(number, 20 + line).trimmed();
    while (!address.isEmpty() && address.last().isEmpty())
        address.removeLast();
    contact.texts.szAddress = address.join('\n');
    contact.texts.szNotes = number % 5 == 0 ? "line one\nline two" : text(number, 30).trimmed();
    return contact;
}

// Record numbers are 16-bit and signed, so they run from 0 to 32767.
constexpr int largestBook = 32'768;

// Opens the book and one of the two dialogs and keeps that dialog in m_dialog. The other helpers
// work on it, so openImport or openExport has to come first.
class TransferTest : public BookWindowFixture {
protected:
    void open(const QString& command, const QString& title) {
        openBook();
        chooseOn(0, {command});
        m_dialog = rig::waitForWindow(title);
    }
    void openImport() { open("Import...", "Import Addresses"); }
    void openExport() { open("Export...", "Export Addresses"); }

    bool isEnabled(const QString& name) const { return rig::child(m_dialog, name)->isEnabled(); }
    // The file button is disabled while a file is read or written, so its return marks the end of
    // the work. As in any helper, a failed ASSERT here does not end the test.
    void waitUntilIdle() const {
        ASSERT_TRUE(rig::waitUntil([this] { return isEnabled("file"); }));
    }

    /// Returns with the file still being read.
    void startChoosing(const QString& name) const {
        rig::click(m_dialog, "file");
        // This is the name of the field in Qt's own file dialog; a dialog of the desktop would
        // have no such child.
        auto* nameField = m_dialog->findChild<QFileDialog*>()->findChild<QLineEdit*>("fileNameEdit");
        nameField->setText(m_folder.path(name));
        QTest::keyClick(nameField, Qt::Key_Return);
    }

    // Serves both dialogs: for an import the file is then read, for an export it is only named.
    void chooseFile(const QString& name) const {
        startChoosing(name);
        rig::settle();
        waitUntilIdle();
    }

    // For runs that ask nothing on the way. Where a question comes up, tests click the button
    // themselves, answer, and wait afterwards.
    void run(const QString& button) const {
        rig::click(m_dialog, button);
        waitUntilIdle();
    }

    QListWidget* addressFields() const { return rig::child<QListWidget>(m_dialog, "addressFields"); }
    QListWidget* importFields() const { return rig::child<QListWidget>(m_dialog, "importFields"); }

    QStringList importFieldTexts() const {
        QStringList texts;
        for (int row = 0; row < importFields()->count(); ++row)
            texts += importFields()->item(row)->text();
        return texts;
    }

    void assign(int addressField, int position) const {
        // The address field is a row counted from 0, the position a field of the file counted from
        // 1. Return in the second list joins the two selected rows.
        addressFields()->setCurrentRow(addressField);
        importFields()->setCurrentRow(position - 1);
        QTest::keyClick(importFields(), Qt::Key_Return);
    }

    /// Opens the import dialog on a file of that many lines, ready to take their numbers as last names.
    void prepareImportOf(int count) {
        QByteArray text;
        // The line with index n is "n,x", so a last name tells which line an address came from,
        // and the x in the notes shows that its texts were stored as well.
        for (int number = 0; number < count; ++number)
            text += QByteArray::number(number) + ",x\n";
        m_folder.write("many.csv", text);
        openImport();
        chooseFile("many.csv");
        assign(0, 1);
        assign(14, 2);
    }

    QWidget* m_dialog = nullptr;
};

TEST_F(TransferTest, AnExportImportedAgainGivesBackEveryAddress) {
    add({.lastName = "Gone"});
    add({noRecord, 1, "a\",\"b", "太郎", "Dr", "Acme, Ltd", "h", "f", "w", "x", "e"},
        {"1\n2\n3\n4\n5\n\n7", "\"Hi\"\nsee you"});
    add({.lastName = "Deleted"});
    add({.lastName = "Müller"}, {"a\nb\n\nd\ne"});
    // Removing records 2 and 0 leaves 1 and 3, so the export has to cope with gaps in the
    // numbering.
    ASSERT_TRUE(store().remove(2));
    ASSERT_TRUE(store().remove(0));
    const QList<Contact> before = onDisk();

    openExport();
    EXPECT_FALSE(isEnabled("export"));
    chooseFile("book.csv");
    // Choosing a name must not create the file; only the export does.
    EXPECT_FALSE(m_folder.has("book.csv"));
    run("export");
    EXPECT_FALSE(isEnabled("export"));
    rig::click(m_dialog, "cancel");

    for (const Contact& contact : before)
        ASSERT_TRUE(store().remove(contact.address.recordNumber));
    openImport();
    chooseFile("book.csv");
    // The dialog lists its address fields in the order in which an export writes them, so field n
    // simply goes to position n + 1.
    for (int field = 0; field < 15; ++field)
        assign(field, field + 1);
    run("import");

    QList<Contact> after = onDisk();
    ASSERT_EQ(after.size(), before.size());
    // An import gives out new record numbers and section names. They are copied over, so that the
    // comparison covers everything else.
    for (int index = 0; index < after.size(); ++index) {
        after[index].address.recordNumber = before[index].address.recordNumber;
        after[index].address.pINI = before[index].address.pINI;
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(status(), "2 of 2 addresses displayed.");
    EXPECT_THAT(importFieldTexts(), IsEmpty());
    EXPECT_FALSE(isEnabled("import"));
    EXPECT_THAT(rig::messages(), IsEmpty());
}

/// All that an export holds of the address.
Contact transferred(const Contact& contact) {
    // The record number, the section name and the call statistics keep their defaults, as an
    // export does not hold them.
    Contact kept{.texts = contact.texts};
    for (const TextField& field : textFields)
        kept.address.*field.text = contact.address.*field.text;
    return kept;
}

TEST_F(TransferTest, AFullBookComesBackWholeFromItsExportIntoAnEmptyOne) {
    std::vector<Contact> contacts(largestBook);
    for (int number = 0; number < largestBook; ++number)
        contacts[number] = variedContact(number);
    ASSERT_TRUE(store().add(contacts));
    const QList<Contact> before = onDisk();
    openExport();
    chooseFile("book.csv");
    run("export");
    rig::click(m_dialog, "cancel");
    tkrabook_shutdown();
    // The store has to let go of its files before they are removed. The import then opens the book
    // anew and starts from nothing.
    store().CloseDataFile();
    for (const char* file : {"tkraadd.dat", "tkraadd.ini"})
        ASSERT_TRUE(QFile::remove(m_folder.path(file)));

    openImport();
    chooseFile("book.csv");
    for (int field = 0; field < 15; ++field)
        assign(field, field + 1);
    run("import");
    EXPECT_THAT(rig::messages(), IsEmpty());
    EXPECT_EQ(status(), "32768 of 32768 addresses displayed.");

    const QList<Contact> after = onDisk();
    ASSERT_EQ(after.size(), largestBook);
    // Matches are counted instead of compared one by one, so a fault in the format gives one
    // failure and not thousands of printed addresses.
    int exact = 0;
    for (int number = 0; number < largestBook; ++number)
        exact += transferred(after[number]) == transferred(before[number]) ? 1 : 0;
    EXPECT_EQ(exact, largestBook);
}

TEST_F(TransferTest, AnExistingFileIsReplacedOnlyAfterYesAndOnlyWhole) {
    add({.lastName = "Ames"});
    m_folder.write("book.csv", "precious");
    openExport();
    chooseFile("book.csv");
    rig::click(m_dialog, "export");
    // After No the dialog stays as it was, so the same export can be started again below.
    rig::answerMessage("No");
    for (const rig::WriteFailure failure : rig::writeFailures) {
        // Lasts for one pass, so each kind of failure meets the same old file. Yes permits the
        // replacement, but the old content must survive until the new one is complete.
        const rig::FailingWrites failing(failure, m_folder.path(), 10);
        rig::click(m_dialog, "export");
        rig::answerMessage("Yes");
        EXPECT_TRUE(rig::answerMessage().contains("book.csv")) << failure;
        waitUntilIdle();
        // The failure must be reported once and not a second time at the end.
        EXPECT_EQ(rig::messages(), QStringList()) << failure;
        EXPECT_EQ(m_folder.read("book.csv"), "precious") << failure;
    }

    rig::click(m_dialog, "export");
    rig::answerMessage("Yes");
    waitUntilIdle();
    EXPECT_TRUE(m_folder.read("book.csv").startsWith("\"Ames\","));
}

TEST_F(TransferTest, FieldsAreAssignedRemovedAndCheckedBeforeAnImport) {
    m_folder.write("wide.csv", "a,b,c,d\n");
    m_folder.write("people.csv", "Title,Name\nProfessor Doctor,Ames");
    openImport();
    chooseFile("wide.csv");
    assign(0, 4);
    // The new file has two fields only, so the assignment to field 4 cannot stand. It must vanish,
    // which also disables Import.
    chooseFile("people.csv");
    EXPECT_THAT(importFieldTexts(), ElementsAre("Field 1", "Field 2"));
    EXPECT_EQ(rig::child<QPlainTextEdit>(m_dialog, "sample")->toPlainText(), "Title,Name");
    EXPECT_FALSE(isEnabled("import"));

    // Gives field 2 to two parts of the address. The label names them in the order of the address
    // and not in that in which they were assigned.
    assign(3, 2);
    assign(0, 2);
    EXPECT_THAT(importFieldTexts(), ElementsAre("Field 1", "Field 2 (Last name) (Organization)"));
    rig::click(m_dialog, "import");
    EXPECT_EQ(rig::answerMessage(), "Duplicate import field position located.");
    // The second of the two parts is selected, so that Return can take its assignment away at
    // once.
    EXPECT_EQ(addressFields()->currentItem()->text(), "Organization");
    QTest::keyClick(addressFields(), Qt::Key_Return);
    EXPECT_THAT(importFieldTexts(), ElementsAre("Field 1", "Field 2 (Last name)"));
    rig::click(m_dialog, "clear");
    EXPECT_THAT(importFieldTexts(), ElementsAre("Field 1", "Field 2"));
    EXPECT_FALSE(isEnabled("import"));

    assign(0, 2);
    assign(2, 1);
    // The first line now provides the labels and is no longer imported, so Ames is the only
    // address in the end.
    rig::click(m_dialog, "heading");
    EXPECT_THAT(importFieldTexts(), ElementsAre("Title (Title)", "Name (Last name)"));
    run("import");
    // Professor Doctor is longer than a title may be. The address is stored all the same and the
    // loss is reported.
    EXPECT_TRUE(rig::answerMessage().contains("has been cut"));
    EXPECT_THAT(column(), ElementsAre("Ames"));
}

TEST_F(TransferTest, AFileFromAGermanSpreadsheetImportsByItsSemicolons) {
    // The commas in the company name must neither win over the semicolons nor split that field.
    m_folder.write("adressen.csv", rig::inCodePage("Nachname;Vorname;Firma;Notiz\r\n"
                                                   "Müller;Jörg;Müller, Söhne & Co;\"Grüße\r\nan alle\"\r\n",
                                                   "CP1252"));
    openImport();
    chooseFile("adressen.csv");
    EXPECT_THAT(importFieldTexts(), ElementsAre("Field 1", "Field 2", "Field 3", "Field 4"));
    EXPECT_EQ(rig::child<QPlainTextEdit>(m_dialog, "sample")->toPlainText(), "Nachname;Vorname;Firma;Notiz");

    rig::click(m_dialog, "heading");
    assign(0, 1);
    assign(1, 2);
    assign(3, 3);
    assign(14, 4);
    EXPECT_THAT(importFieldTexts(), ElementsAre("Nachname (Last name)", "Vorname (First name)",
                                                "Firma (Organization)", "Notiz (Notes)"));
    run("import");
    EXPECT_THAT(rig::messages(), IsEmpty());
    const QList<Contact> contacts = onDisk();
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts[0].address.lastName, "Müller");
    EXPECT_EQ(contacts[0].address.firstName, "Jörg");
    EXPECT_EQ(contacts[0].address.organization, "Müller, Söhne & Co");
    EXPECT_EQ(contacts[0].texts.szNotes, "Grüße\nan alle");
}

TEST_F(TransferTest, EnterWhileAFileIsReadKeepsTheDialogAndWhatItWasGiven) {
    // The second heading is empty, so its field has to fall back to its number. The box is ticked
    // before the file is chosen and must keep its tick through the reading.
    m_folder.write("people.csv", "Title,,Name\n");
    openImport();
    rig::click(m_dialog, "heading");
    // The reader cannot be done before the event loop runs again, so the key surely comes while it reads.
    startChoosing("people.csv");
    ASSERT_FALSE(isEnabled("file"));
    // Return would normally press a button of the dialog. While the file is read it must do
    // nothing, least of all close the window.
    QTest::keyClick(m_dialog->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(m_dialog->isVisible());

    waitUntilIdle();
    EXPECT_THAT(importFieldTexts(), ElementsAre("Title", "Field 2", "Name"));
    EXPECT_TRUE(rig::child<QCheckBox>(m_dialog, "heading")->isChecked());
    EXPECT_EQ(m_dialog->focusWidget(), addressFields());
}

/// Last name from the first field, first name from the second, and Import, typed in one go.
void typeImportOfTwoNames(QWidget* dialog) {
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {Qt::Key_A, Qt::AltModifier}, {Qt::Key_I, Qt::AltModifier}, {Qt::Key_Return, {}},
        {Qt::Key_A, Qt::AltModifier}, {Qt::Key_Down, {}},           {Qt::Key_I, Qt::AltModifier},
        {Qt::Key_Down, {}},           {Qt::Key_Return, {}},         {Qt::Key_M, Qt::AltModifier}};
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(dialog->focusWidget(), key, modifiers);
}

QStringList namesOf(const QList<Contact>& contacts) {
    QStringList names;
    for (const Contact& contact : contacts)
        names += contact.address.firstName + " " + contact.address.lastName;
    return names;
}

TEST_F(TransferTest, KeysTypedWhileAFileIsReadAssignItsFieldsWhenItHasCome) {
    m_folder.write("people.csv", "Okafor,Ines\nLindqvist,Ada\n");
    openImport();
    // Needed for the Alt keys, which are answered only in the active window.
    activate(m_dialog);
    // As File... does once a file is chosen. The reader cannot be done before the event loop runs again.
    qobject_cast<ImportDialog*>(m_dialog)->load(m_folder.path("people.csv"));
    ASSERT_FALSE(isEnabled("file"));
    // All before the file is read.
    typeImportOfTwoNames(m_dialog);
    // Still reading, so the keys cannot have been acted on yet and have to be kept.
    ASSERT_FALSE(isEnabled("file"));

    // A finished import clears the fields for the next file.
    ASSERT_TRUE(rig::waitUntil([this] { return isEnabled("file") && importFields()->count() == 0; }));
    EXPECT_THAT(namesOf(onDisk()), UnorderedElementsAre("Ines Okafor", "Ada Lindqvist"));
}

TEST_F(TransferTest, KeysTypedAheadWaitUntilTheDialogIsActiveAgain) {
    m_folder.write("people.csv", "Okafor,Ines\nLindqvist,Ada\n");
    openImport();
    activate(m_dialog);
    qobject_cast<ImportDialog*>(m_dialog)->load(m_folder.path("people.csv"));
    typeImportOfTwoNames(m_dialog);
    // The keyboard is elsewhere for a moment, as while a window manager is slow to hand it back, when the
    // file has come; its Alt keys would answer nothing now.
    QApplication::setActiveWindow(book());
    // The file has been read, but the dialog is not active. Keys replayed now would be lost, so
    // nothing may be imported until it is.
    ASSERT_TRUE(rig::waitUntil([this] { return isEnabled("file"); }));
    EXPECT_THAT(onDisk(), IsEmpty());

    // Becoming active is all that the waiting keys need; no further key is typed.
    activate(m_dialog);
    ASSERT_TRUE(rig::waitUntil([this] { return isEnabled("file") && importFields()->count() == 0; }));
    EXPECT_THAT(namesOf(onDisk()), UnorderedElementsAre("Ines Okafor", "Ada Lindqvist"));
}

TEST_F(TransferTest, AFileThatCannotBeImportedIsReported) {
    m_folder.write("prose.txt", "Dear Ann\n");
    m_folder.write("empty.csv", "");
    m_folder.write("blank.csv", "\xEF\xBB\xBF\r\n\r\n");
    // This file can be opened, but reading from its start fails, which tests an error that comes
    // only after the opening.
    ASSERT_TRUE(QFile::link("/proc/self/mem", m_folder.path("unreadable")));
    // The dialog begins with a good file and assigned fields. A file that fails must clear them,
    // or Import would still run with the old one.
    prepareImportOf(1);
    for (const auto& [name, news] : {std::pair{"unreadable", "Unable to read"},
                                     {"prose.txt", "has no fields separated by commas, semicolons or tabs"},
                                     {"empty.csv", "empty.csv is empty."},
                                     {"blank.csv", "blank.csv is empty."}}) {
        chooseFile(name);
        EXPECT_TRUE(rig::answerMessage().contains(news)) << name;
        EXPECT_THAT(importFieldTexts(), IsEmpty());
        EXPECT_FALSE(isEnabled("import"));
    }
}

TEST_F(TransferTest, AnImportThatRunsOutOfRoomCanSkipStopAndGoOn) {
    prepareImportOf(600);
    constexpr int room = 500;
    {
        const rig::FullDisk full(room * 377);
        rig::click(m_dialog, "import");
        // Escape must not close the dialog while the import is under way: both questions still
        // come and get their answers.
        QTest::keyClick(m_dialog, Qt::Key_Escape);
        EXPECT_TRUE(rig::answerMessage("Yes").startsWith("Error writing record. Continue import?"));
        rig::answerMessage("No");
    }
    EXPECT_EQ(onDisk().size(), room);
    // There is one section for each stored address, so the two that failed have left none behind.
    EXPECT_EQ(sectionNames().size(), room);

    run("import");
    const QList<Contact> contacts = onDisk();
    ASSERT_EQ(contacts.size(), 599);
    EXPECT_EQ(contacts[room].address.lastName, "501");
}

TEST_F(TransferTest, AnImportThatFillsTheBookEndsWithOneMessage) {
    constexpr int room = 2;
    // The records are put together in memory and written as one file, which is much quicker than
    // adding them one by one. Each gets a section name of its own from the same counter.
    QByteArray image;
    SectionNames names({});
    for (int number = 0; number < 32768 - room; ++number) {
        image += encodeRecord({.recordNumber = static_cast<qint16>(number),
                               .lastName = "Full",
                               .pINI = names.Address_GetNextpINI()});
    }
    // The store must not hold the old file while it is replaced. The call to addresses() below
    // then reads the new one.
    store().CloseDataFile();
    m_folder.write("tkraadd.dat", image);
    ASSERT_EQ(store().addresses().size(), 32768 - room);

    prepareImportOf(40);
    rig::click(m_dialog, "import");
    // Two of the 40 lines fit, and the other 38 share one message instead of bringing up one each.
    EXPECT_EQ(rig::answerMessage(), "The address book is full. 38 of the 40 addresses could not be added.");
    waitUntilIdle();
    EXPECT_THAT(rig::messages(), IsEmpty());
    EXPECT_THAT(importFieldTexts(), IsEmpty());

    AddressStore reader(m_folder.path());
    ASSERT_TRUE(reader.OpenDataFile());
    EXPECT_EQ(reader.addresses().size(), 32768);
    EXPECT_EQ(reader.addresses().last().lastName, "1");
}

TEST_F(TransferTest, AnImportIntoAReadOnlyFolderStoresNothingAndCanBeRunAgain) {
    prepareImportOf(3);
    // A finished import clears the fields, but one that was stopped must keep them, so that the
    // second run needs no new choices.
    const QStringList assigned = importFieldTexts();
    {
        const rig::ReadOnlyFolder readOnly(m_folder.path());
        rig::click(m_dialog, "import");
        const QString message = rig::answerMessage("No");
        EXPECT_TRUE(message.startsWith("Error writing record. Continue import?")) << message;
        EXPECT_TRUE(message.contains("Permission denied")) << message;
        waitUntilIdle();
        EXPECT_THAT(rig::messages(), IsEmpty());
    }
    EXPECT_THAT(onDisk(), IsEmpty());
    EXPECT_EQ(importFieldTexts(), assigned);

    run("import");
    EXPECT_EQ(status(), "3 of 3 addresses displayed.");
    EXPECT_EQ(onDisk().size(), 3);
}

TEST_F(TransferTest, ExitDuringAnImportLeavesWholeAddresses) {
    prepareImportOf(3000);
    // The first change to the store shows that the import has begun. The timer puts the shutdown
    // off until the event loop runs again, so the book is not taken down from inside the store's
    // own signal.
    QObject::connect(&store(), &AddressStore::changed, m_dialog,
                     [] { QTimer::singleShot(0, tkrabook_shutdown); });
    QTest::mouseClick(rig::child(m_dialog, "import"), Qt::LeftButton);
    // The book's window is gone once the shutdown is through; only then is the store examined.
    ASSERT_TRUE(rig::waitUntil([] { return library().window.isNull(); }));

    const QList<Contact> contacts = onDisk();
    // Fewer than 3000 proves that the exit came in the middle. Each address that was stored must
    // have its section, and the last one its notes, so none is half written.
    EXPECT_LT(contacts.size(), 3000);
    EXPECT_EQ(sectionNames().size(), contacts.size());
    EXPECT_EQ(contacts.last().texts.szNotes, "x");
}

} // namespace
} // namespace tkrabook
