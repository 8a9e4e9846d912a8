#pragma once

#include "addressbook/core/address_store.h"

#include <QWidget>

// The two printed reports. Each opens its dialog and returns; Print takes a copy of every address.
namespace tkrabook {

/// In the order of the data file.
void Print_AddressBook(QWidget* owner, AddressStore& store);
/// By last name. An empty book prints nothing.
void Print_PhoneLog(QWidget* owner, AddressStore& store);

} // namespace tkrabook
