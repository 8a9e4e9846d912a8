#pragma once

#include <QDate>

class QWidget;

// The ways into the item editor. Each opens the dialog over `owner` and returns at once. What the user saves
// goes through `store`, which must outlive the owner.
namespace tkrapim {

class ItemStore;

/// A new item on that day, at the present time of day.
void Frequency_Create(QWidget* owner, ItemStore& store, QDate day);
void Frequency_Load(QWidget* owner, ItemStore& store, qint16 sID);

} // namespace tkrapim
