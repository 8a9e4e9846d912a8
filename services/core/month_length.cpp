#include "services/core/month_length.h"

#include <QDate>

namespace tkraall {

int GetMaxDay(int month, int year) {
    if (month == 2)
        return QDate::isLeapYear(year > 0 ? year : year - 1) ? 29 : 28; // QDate has no year 0
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

} // namespace tkraall
