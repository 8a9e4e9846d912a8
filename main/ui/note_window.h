#pragma once

#include "main/core/open_notes.h"
#include "main/ui/note_editor.h"
#include "main/ui/note_paper.h"
#include "platform/ui/placement.h"
#include "platform/ui/style_chooser.h"
#include "resource_ids.h"
#include "services/core/start_options.h"

#include <optional>

namespace tkramain {

/// One note on the desktop. It shows the note's entry in the open notes, lets the user write, move and size
/// it, writes what they change into the entry, and reports what else they ask for. Saving it and carrying out
/// commands are left to others.
class NoteWindow : public QWidget {
    Q_OBJECT

public:
    /// It shows that entry of the open notes, which must last for as long as it is on the screen, and is not
    /// shown yet. The options decide on its title bar and its entry in the task list.
    NoteWindow(OpenNotes& notes, int number, const tkraall::StartOptions& options,
               Placed placed = Placed::byUser);

    /// Its running number, which no other note of this run has.
    int number() const { return m_number; }
    /// Its entry in the open notes, or an empty note once that has gone.
    Note note() const;
    NoteEditor& editor() { return m_editor; }
    StyleChooser& styleChooser() { return m_style; }

    void setTitle(QString title);
    /// Puts it there, or as near as keeps it in view.
    void setPlace(const StoredRect& place, Placed placed = Placed::byUser);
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
    /// Null once the note has gone from the open notes, while the window waits to be deleted.
    Note* entry() { return m_notes.find(m_number); }

    OpenNotes& m_notes;
    int m_number;
    Paper m_paper;
    NoteEditor m_editor;
    StyleChooser m_style;
    /// Where the right button went down, until it comes up or a drag begins.
    std::optional<QPoint> m_rightPress;
};

} // namespace tkramain
