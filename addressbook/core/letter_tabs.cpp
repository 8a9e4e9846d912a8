#include "addressbook/core/letter_tabs.h"

namespace tkrabook {

bool Addresses_Filter(const QString& lastName, LetterTab tab) {
    const char initial = lastName.isEmpty() ? '\0' : lastName[0].toUpper().toLatin1();
    return tab == allLetters || (initial >= tab.first && initial <= tab.last);
}

} // namespace tkrabook
