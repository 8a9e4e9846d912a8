#pragma once

#include "platform/core/spooler.h"

namespace tkraprnt {

/// The queues that one print dialog knows, with their job properties, and which of them the job goes to.
class PrinterChoice {
public:
    PrinterChoice() = default;
    /// The default queue becomes the current one. Without a default there is nothing to choose from.
    explicit PrinterChoice(QList<PrintQueue> queues);

    bool hasPrinter() const { return !m_queues.isEmpty(); }
    /// What the user knows each queue by: its comment, or its name if it has none.
    QStringList titles() const;

    int currentIndex() const { return m_current; }
    /// An index that is out of range changes nothing.
    void select(int index);
    PrintQueue& queue(int index) { return m_queues[index]; }

private:
    QList<PrintQueue> m_queues;
    int m_current = -1;
};

} // namespace tkraprnt
