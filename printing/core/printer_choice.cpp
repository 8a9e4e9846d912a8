#include "printing/core/printer_choice.h"

#include <algorithm>

namespace tkraprnt {

PrinterChoice::PrinterChoice(QList<PrintQueue> queues) {
    const auto found = std::ranges::find(queues, true, &PrintQueue::isDefault);
    if (found == queues.end())
        return;
    m_current = static_cast<int>(found - queues.begin());
    m_queues = std::move(queues);
}

QStringList PrinterChoice::titles() const {
    QStringList titles;
    for (const PrintQueue& queue : m_queues)
        titles += queue.comment.isEmpty() ? queue.name : queue.comment;
    return titles;
}

void PrinterChoice::select(int index) {
    if (index >= 0 && index < m_queues.size())
        m_current = index;
}

} // namespace tkraprnt
