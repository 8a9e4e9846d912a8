/*
 * Builds a framed note from a title bar, a text field and a corner grip, and emits resized() when
 * its size changes. The field carries the look of the note: the style chooser is created for it,
 * and the grip takes its drawing colour from the field's palette. The grip is in no layout, so
 * resizeEvent() has to move it into the corner.
 */
#include "services/ui/settings/sample_note.h"

#include "platform/ui/placement.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSizeGrip>

namespace tkraall {
namespace {

constexpr QSize smallestSize{60, 40};

/// The style's own grip is lost on coloured paper. This one is drawn in the colour of the note's text.
class CornerGrip : public QSizeGrip {
public:
    // The note is the parent, and the field is merely looked at, so it must live as long as the
    // grip paints. The size is set here because no layout does it.
    CornerGrip(QWidget* note, const QWidget* field) : QSizeGrip(note), m_field(field) { resize(side, side); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_field->palette().color(QPalette::Text));
        // Draws three diagonals, starting at 3, 7 and 11. The first runs from (3, 14) to (14, 3),
        // the last from (11, 14) to (14, 11).
        for (int start = 3; start < side - 2; start += 4)
            painter.drawLine(start, side - 2, side - 2, start);
    }

private:
    static constexpr int side = 16;

    const QWidget* m_field;
};

QLabel* makeTitleBar() {
    auto* title = new QLabel("Note Defaults");
    title->setMargin(2);
    title->setIndent(4);
    title->setBackgroundRole(QPalette::Highlight);
    title->setForegroundRole(QPalette::HighlightedText);
    // A label does not fill its background by itself, and the highlight colour would not show.
    title->setAutoFillBackground(true);
    return title;
}

} // namespace

SampleNote::SampleNote() {
    setObjectName("sample");
    setFrameStyle(int{Box} | Plain);
    setMinimumSize(smallestSize);
    // NotesPage takes the ranges of its width and height boxes from these two limits.
    setMaximumSize(desktopSize());

    auto* field = new QPlainTextEdit("Use this multi-line entryfield to set the default foreground and "
                                     "background colours, font, and size of notes.");
    field->setObjectName("sampleText");
    field->setAccessibleName("Sample note");
    field->setFrameShape(NoFrame);
    // Tab moves on to the next control, so the keyboard is not caught in the sample.
    field->setTabChangesFocus(true);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeps the field's own size hints out of the layout, which could otherwise stop the note from
    // shrinking to its smallest size.
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_chooser = new StyleChooser(field, StyleChooser::Scope::FontAndColours);
    m_chooser->installContextMenu();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(makeTitleBar());
    layout->addWidget(field, 1);

    // Created after the field has joined the note, so that it lies on top of it.
    m_grip = new CornerGrip(this, field);
    m_grip->setObjectName("grip");
}

void SampleNote::resizeEvent(QResizeEvent*) {
    // For contents ending at (198, 98) and a grip ending at (15, 15), the grip goes to (183, 83).
    m_grip->move(contentsRect().bottomRight() - m_grip->rect().bottomRight());
    emit resized();
}

} // namespace tkraall
