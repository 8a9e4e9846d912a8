/*
 * Makes a named line edit that holds its starting text in full.
 */
#include "scheduler/ui/editor/text_field.h"

#include "platform/ui/controls.h"

#include <algorithm>

namespace tkrapim {

QLineEdit* makeTextField(const QString& text, int usualLength, const QString& name) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    // Set before the text, which setText() would otherwise cut.
    field->setMaxLength(std::max<int>(usualLength, text.size()));
    field->setText(text);
    keepMnemonicsOut(field);
    return field;
}

} // namespace tkrapim
