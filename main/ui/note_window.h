#pragma once

#include "main/core/note.h"
#include "main/ui/note_editor.h"
#include "main/ui/note_paper.h"
#include "platform/ui/style_chooser.h"
#include "resource_ids.h"
#include "services/core/start_options.h"

#include <optional>

namespace tkramain {

/// One note on the desktop. It lets the user write, move and size it, keeps its Note up to date, and reports
/// what else they ask for. Saving it and carrying out commands are left to others.
class NoteWindow : public QWidget {
    Q_OBJECT

public:
    /// It is not shown yet. The options decide on its title bar and its entry in the task list.
    NoteWindow(int number, const Note& note, const tkraall::StartOptions& options);

    /// Its running number, which no other note of this run has.
    int number() const { return m_number; }
    const Note& note() const { return m_note; }
    NoteEditor& editor() { return m_editor; }
    StyleChooser& styleChooser() { return m_style; }

    void setTitle(QString title);
    /// Puts it there, or as near as keeps it in view.
    void setPlace(const StoredRect& place);
    void setLook(const QString& font, qint32 foreground, qint32 background);

    /// Shows it above the others, and leaves the keyboard where it is.
    void showOnTop();
    /// Shows it above the others, ready to be typed in.
    void activate();

signals:
    /// Something that is stored has changed.
    void changed();
    void commandGiven(Command command);
    /// From the rim, or by F10.
    void menuRequested(QPoint global);
    void textMenuRequested(QPoint global);
    /// The rim is being dragged with the right button.
    void dragBegun();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void takeText();
    void takeStyle();
    void takePlace();
    void returnToPlace();

    int m_number;
    Note m_note;
    Paper m_paper;
    NoteEditor m_editor;
    StyleChooser m_style;
    /// Where the right button went down, until it comes up or a drag begins.
    std::optional<QPoint> m_rightPress;
};

} // namespace tkramain
