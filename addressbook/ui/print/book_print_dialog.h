#pragma once

#include "tkraprnt.h"

namespace tkrabook {

/// A print dialog that starts with the printer that the address book used last, and remembers the one that
/// it ends with. Its jobs are measured in tenths of a millimetre.
class BookPrintDialog : public tkraprnt::PrintDialog {
    Q_OBJECT

public:
    BookPrintDialog(QWidget* owner, const QString& title, const QString& comment);
};

} // namespace tkrabook
