#pragma once

#include "addressbook/ui/address_model.h"
#include "addressbook/ui/old_file_conversion.h"
#include "resource_ids.h"

#include <QLabel>

#include <functional>
#include <map>

namespace tkrabook {

class AddressList;

/// The address book: the list with its letter tabs and status line, and the menu and keys that lead to all
/// else. It holds the store open while it lives, and tells the main program when it comes and goes.
class BookWindow : public QWidget {
    Q_OBJECT

public:
    explicit BookWindow(AddressStore& store);
    ~BookWindow() override;

private:
    void buildLayout();
    void addCommands();
    void addKeys();
    void showMenu(qint16 source, QPoint global);
    bool isAvailable(Command command, qint16 source) const;
    void run(Command command, qint16 source);
    void sortBy(SortField field);
    void showStatus();

    void Address_New();
    void Address_EditRecord(const _ADDRESSES& address);
    void Address_Delete(const _ADDRESSES& address);
    void Address_Dial(const _ADDRESSES& address);
    void Address_Import();
    void Address_Export();

    AddressStore& m_store;
    AddressModel m_model;
    AddressList* m_list;
    QLabel* m_status;
    OldFileConversion m_conversion{m_store, this};
    /// A command is given the address that the menu was opened on. On empty space, or for a key, there is
    /// none, and its record number is noRecord.
    std::map<Command, std::function<void(const _ADDRESSES&)>> m_commands;
};

} // namespace tkrabook
