#pragma once

#include <QDialog>

class QLineEdit;

namespace tkrapim {

/// Asks for the note that an item shows when it comes due. Keeping it is left to the item editor.
class ReminderDialog : public QDialog {
public:
    ReminderDialog(QWidget* owner, const QString& note);

    QString note() const;

private:
    QLineEdit* m_note;
};

} // namespace tkrapim
