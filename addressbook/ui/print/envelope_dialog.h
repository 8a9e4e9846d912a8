#pragma once

#include "addressbook/core/print/envelope.h"
#include "addressbook/ui/print/book_print_dialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

inline namespace platform {
class StyleChooser;
}

namespace tkrabook {

class AddressStore;

/// Opens "Print Envelope" for a recipient, unless there is no printer.
void Address_Print(QWidget* owner, const QString& address);

/// The same for a stored address; for one that is not, the envelope is left to be filled in.
void Address_PrintFromCN(QWidget* owner, AddressStore& store, const _ADDRESSES& address);

/// The three texts of an envelope, each in the font that it will be printed in, and the envelope's size.
/// It stores its settings however it ends.
class EnvelopeDialog : public BookPrintDialog {
    Q_OBJECT

public:
    EnvelopeDialog(QWidget* owner, const QString& address);
    ~EnvelopeDialog() override;

private:
    QWidget* makeBody();
    QWidget* makeSizeGroup();
    void showSettings(const EnvelopeSettings& settings);
    EnvelopeSettings enteredSettings() const;
    void rememberSettings() const;
    void takeEnvelope();

    QPlainTextEdit* m_return;
    QPlainTextEdit* m_address;
    QLineEdit* m_attention;
    QCheckBox* m_prepend;
    QButtonGroup* m_sizes;
    /// One for each block.
    QList<StyleChooser*> m_fonts;
};

} // namespace tkrabook
