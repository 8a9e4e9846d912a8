#pragma once

#include "scheduler/core/editor/item_action.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace tkrapim {

class DropArea;

/// Asks for the program or file that an item opens when it comes due, and lets the user try it.
/// Keeping the answer is left to the item editor.
class LaunchDialog : public QDialog {
public:
    LaunchDialog(QWidget* owner, QString itemTitle, const ItemAction& action);

    ItemAction action() const;

private:
    QLayout* makeProgramRows(const ItemAction& action);
    QGroupBox* makeOptions(const ItemAction& action);
    QLayout* makeButtons();

    void Launch_SetOptions();
    void Drop_ShowFilename(const QString& path);
    void showProgram();
    void find();
    void test();

    QString m_itemTitle;
    QLineEdit* m_program = nullptr;
    QCheckBox* m_isObject = nullptr;
    DropArea* m_dropArea = nullptr;
    QGroupBox* m_options = nullptr;
    QLineEdit* m_parameters = nullptr;
    QCheckBox* m_foreground = nullptr;
    QCheckBox* m_minimized = nullptr;
    QCheckBox* m_fullScreen = nullptr;
    QCheckBox* m_keepWindow = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_test = nullptr;
};

} // namespace tkrapim
