#pragma once

#include "addressbook/core/address_store.h"

#include <QDialog>

namespace tkrabook {

/// "Call Statistics": the last call and the total, for an address's home and work number. OK stores them;
/// if that fails the dialog stays, with all that was entered.
class StatisticsDialog : public QDialog {
    Q_OBJECT

public:
    StatisticsDialog(QWidget* owner, AddressStore& store, _ADDRESSES address);

    void accept() override;

private:
    AddressStore& m_store;
    /// Follows the spin boxes.
    _ADDRESSES m_address;
};

} // namespace tkrabook
