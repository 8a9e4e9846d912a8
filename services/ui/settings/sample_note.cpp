#include "services/ui/settings/sample_note.h"

#include "platform/ui/placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSizeGrip>

namespace tkraall {
namespace {

constexpr QSize smallestSize{60, 40};

QLabel* makeTitleBar() {
    auto* title = new QLabel("Note Defaults");
    title->setMargin(2);
    title->setIndent(4);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    title->setAutoFillBackground(true);
    return title;
}

} // namespace

SampleNote::SampleNote() {
    setObjectName("sample");
    setFrameStyle(int{Box} | Plain);
    setMinimumSize(smallestSize);
    setMaximumSize(desktopSize());

    auto* field = new QPlainTextEdit("Use this multi-line entryfield to set the default foreground and "
                                     "background colours, font, and size of notes.");
    field->setObjectName("sampleText");
    field->setAccessibleName("Sample note");
    field->setFrameShape(NoFrame);
    field->setTabChangesFocus(true);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_chooser = new StyleChooser(field, StyleChooser::Scope::FontAndColours);
    m_chooser->installContextMenu();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(makeTitleBar());
    layout->addWidget(field, 1);

    m_grip = new QSizeGrip(this);
    m_grip->resize(m_grip->sizeHint());
}

void SampleNote::resizeEvent(QResizeEvent*) {
    m_grip->move(contentsRect().bottomRight() - m_grip->rect().bottomRight());
    emit resized();
}

} // namespace tkraall
