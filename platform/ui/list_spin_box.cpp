/*
 * Lets a QSpinBox count through the indices of a list while showing and accepting the texts
 * themselves. What the user types is matched by one prefix search, on which validation, completion
 * and the conversion to a value all rest. The list must not be empty, since the size hint reads
 * its first and last text.
 */
#include "platform/ui/list_spin_box.h"

#include "platform/core/date_texts.h"

#include <algorithm>

inline namespace platform {

ListSpinBox::ListSpinBox(QStringList texts, QWidget* parent) : QSpinBox(parent), m_texts(std::move(texts)) {
    setRange(0, static_cast<int>(m_texts.size()) - 1);
    setWrapping(true);
}

QSize ListSpinBox::sizeHint() const {
    // Qt measures only the first and the last text, and only their first 18 characters.
    const auto widthOf = [this](const QString& text) { return fontMetrics().horizontalAdvance(text); };
    const int measured = std::max(widthOf(m_texts.first().left(18)), widthOf(m_texts.last().left(18)));
    const int widest = widthOf(*std::ranges::max_element(m_texts, {}, widthOf));
    // Swaps Qt's measured width for the widest text's: with 40 measured and 65 needed, 25 pixels
    // are added, and one average character to spare.
    return QSpinBox::sizeHint() + QSize(widest - measured + fontMetrics().averageCharWidth(), 0);
}

int ListSpinBox::indexStartingWith(const QString& text) const {
    // An exact match goes first, or "May" would pick an earlier "Mayor". Otherwise the first match
    // in list order wins, so "ju" gives "Jun" and not "Jul".
    if (const qsizetype exact = m_texts.indexOf(text); exact >= 0)
        return static_cast<int>(exact);
    const auto found = std::ranges::find_if(m_texts, [&text](const QString& candidate) {
        return candidate.startsWith(text, Qt::CaseInsensitive);
    });
    return found == m_texts.end() ? -1 : static_cast<int>(found - m_texts.begin());
}

int ListSpinBox::valueFromText(const QString& text) const {
    const int index = indexStartingWith(text);
    return index < 0 ? value() : index;
}

QValidator::State ListSpinBox::validate(QString& text, int&) const {
    if (m_texts.contains(text, Qt::CaseInsensitive))
        return QValidator::Acceptable;
    // Invalid refuses the keystroke, while Intermediate lets the user type on.
    return indexStartingWith(text) < 0 ? QValidator::Invalid : QValidator::Intermediate;
}

void ListSpinBox::fixup(QString& text) const {
    // Every text starts with the empty one, so completing an empty field would pick the first
    // entry.
    if (!text.isEmpty())
        text = textFromValue(valueFromText(text));
}

ListSpinBox* makeMonthSpinBox(const QString& name) {
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months += GuiMonthName(month).left(3);
    auto* spinBox = new ListSpinBox(months);
    spinBox->setObjectName(name);
    spinBox->setAccessibleName("Month");
    return spinBox;
}

} // namespace platform
