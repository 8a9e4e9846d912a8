#include "printing/ui/job_properties_dialog.h"

#include "platform/ui/controls.h"

#include <QFormLayout>

namespace tkraprnt {
namespace {

constexpr std::pair<const char*, const char*> sidesTitles[] = {
    {"one-sided", "Off"},
    {"two-sided-long-edge", "Turned on the long edge"},
    {"two-sided-short-edge", "Turned on the short edge"},
};

/// "A4 (210 × 297 mm)", "A4, borderless (210 × 297 mm)", "183 × 256 mm, borderless"
QString paperText(const Paper& paper) {
    const QSize size = paper.millimetres.toSize();
    const QString millimetres = QString("%1 × %2 mm").arg(size.width()).arg(size.height());
    const QString borderless = paper.isBorderless ? ", borderless" : "";
    if (paper.title.isEmpty())
        return millimetres + borderless;
    return QString("%1%2 (%3)").arg(paper.title, borderless, millimetres);
}

QComboBox* makeChoice(const QString& name) {
    auto* choice = new QComboBox;
    choice->setObjectName(name);
    return choice;
}

} // namespace

JobPropertiesDialog::JobPropertiesDialog(QWidget* owner, const PrintQueue& queue, const QString& printer)
    : QDialog(owner), m_papers(queue.papers), m_paper(makeChoice("paper")),
      m_orientation(makeChoice("orientation")), m_sides(makeChoice("sides")) {
    setWindowTitle("Job Properties");

    for (const Paper& paper : queue.papers)
        m_paper->addItem(paperText(paper), paper.name);
    m_paper->setCurrentIndex(m_paper->findData(queue.properties.paper.name));

    m_orientation->addItems({"Portrait", "Landscape"});
    m_orientation->setCurrentIndex(queue.properties.isLandscape ? 1 : 0);
    m_orientation->setEnabled(queue.offersLandscape);

    for (const auto& [keyword, title] : sidesTitles) {
        if (m_sides->count() == 0 || queue.sides.contains(keyword))
            m_sides->addItem(title, keyword);
    }
    m_sides->setCurrentIndex(std::max(m_sides->findData(queue.properties.sides), 0));
    m_sides->setEnabled(m_sides->count() > 1);

    QPushButton* ok = makeOkButton(this);
    QPushButton* cancel = makeCancelButton(this);

    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QLabel* printerName = makePlainLabel("printer");
    printerName->setText(printer);
    layout->addRow("Printer:", printerName);
    layout->addRow(mnemonic("~Paper size:"), m_paper);
    layout->addRow(mnemonic("O~rientation:"), m_orientation);
    layout->addRow(mnemonic("~Two-sided:"), m_sides);
    layout->addRow(makeButtonRow({ok, cancel}));
    ok->setDefault(true);
}

JobProperties JobPropertiesDialog::properties() const {
    return {m_papers.at(m_paper->currentIndex()), m_orientation->currentIndex() == 1,
            m_sides->isEnabled() ? m_sides->currentData().toString() : QString()};
}

} // namespace tkraprnt
