/*
 * Builds the lists of texts from which the editor's repetition fields are chosen.
 */
#include "scheduler/core/editor/editor_choices.h"

#include "platform/core/date_texts.h"

namespace tkrapim {
namespace {

QStringList ordinals(int first, int last, const QString& unit = {}) {
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts += ordinal(number) + unit;
    return texts;
}

QStringList monthIntervalTexts() {
    // These 11 texts take places 0 to 10, so "Jan" stands at 11 in dateIntervalTexts(). Adding one
    // here would shift the meaning of stored items.
    return QStringList{"month"} + ordinals(2, 11, " mth");
}

} // namespace

QStringList dayOfMonthTexts() {
    return ordinals(1, 31);
}

QStringList dateIntervalTexts() {
    QStringList texts = monthIntervalTexts();
    for (int month = 1; month <= 12; ++month)
        texts += GuiMonthName(month).left(3);
    return texts;
}

QStringList weekdayNumberTexts() {
    return QStringList{"----"} + ordinals(1, 4) + QStringList{"last"};
}

QStringList weekdayTexts() {
    QStringList texts;
    for (int weekday = 0; weekday < 7; ++weekday)
        texts += weekdayName(weekday).left(3);
    return texts;
}

QStringList weekIntervalTexts() {
    // The four weekly texts take places 0 to 3, and "month" follows at 4.
    return QStringList{"week"} + ordinals(2, 4, " wk") + monthIntervalTexts();
}

} // namespace tkrapim
