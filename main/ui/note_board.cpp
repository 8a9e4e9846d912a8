/*
 * Keeps the windows and the entries of the open notes in step, and sees to it that they are saved.
 * Loaded, new and returning notes all pass through add(), which makes the entry and then its
 * window. Changes start a timer that ends in Notes_Save(), while removing a note saves at once.
 * saveQuietly() does the work of a save, loading the file first if that has not succeeded yet.
 */
#include "main/ui/note_board.h"

#include "platform/ui/placement.h"
#include "platform/ui/windows.h"
#include "tkraall.h"

namespace tkramain {
namespace {

using namespace std::chrono_literals;

constexpr auto pauseBeforeSaving = 2s;

template <typename Settings>
Settings current(Settings presets = {}) {
    return readSettings(tkraall::settings(), std::move(presets));
}

QString titleOf(const Note& note) {
    return Note_GetTitle(note.text, tkraall::Notes_GetDateStamp().trimmed());
}

} // namespace

NoteBoard::NoteBoard() : m_store(tkraall::settings(), tkraall::dataPath(".")) {
    m_saveTimer.setSingleShot(true);
    connect(&m_saveTimer, &QTimer::timeout, this, &NoteBoard::Notes_Save);
}

NoteBoard::~NoteBoard() {
    qDeleteAll(m_windows);
}

NoteWindow* NoteBoard::find(int number) const {
    const auto found = std::ranges::find(m_windows, number, &NoteWindow::number);
    return found == m_windows.end() ? nullptr : *found;
}

NoteWindow* NoteBoard::add(const Note& note, const tkraall::StartOptions& options, Placed placed) {
    Note opened = note;
    opened.place = openingPlace(note.place, desktopSize());
    // The entry is made first, because the window finds its note by the number.
    auto* window = new NoteWindow(m_notes, m_notes.add(opened), options, placed);
    window->setTitle(titleOf(note));
    // Appended in the same order as the entries, which Notes_Cascade() relies on.
    m_windows.append(window);
    ++m_noteCount;
    connect(window, &NoteWindow::changed, this, [this] { saveAfter(pauseBeforeSaving); });
    // Not on the spot: the focus also moves while notes are being opened and closed.
    connect(&window->editor(), &NoteEditor::focusLost, this, [this] { saveAfter(0s); });
    emit created(window);
    return window;
}

NoteWindow* NoteBoard::Note_Create(const Note& note, Placed placed) {
    Notes_Open({note}, placed);
    // add() appends, so the last window is the new one.
    return m_windows.constLast();
}

void NoteBoard::Notes_Open(const QList<Note>& notes, Placed placed) {
    if (notes.isEmpty())
        return;
    const auto options = current<tkraall::StartOptions>();
    for (const Note& note : notes) {
        NoteWindow* window = add(note, options, placed);
        // Compares addresses, not contents, since two notes may be equal. This needs the loop to
        // run over the list itself.
        if (&note == &notes.constLast())
            window->activate();
        else
            window->showOnTop();
    }
    updateRegistry();
    saveAfter(pauseBeforeSaving);
}

NoteWindow* NoteBoard::Note_New(Note model) {
    // Decided before the defaults below fill in a size.
    const Placed placed = model.place == StoredRect{} ? Placed::byDefault : Placed::byUser;
    if (model.foreground == 0 && model.background == 0) {
        // The model's own size and font go in as presets.
        const auto defaults =
            current<tkraall::NoteDefaults>({0, 0, model.place.cx, model.place.cy, model.font});
        model.font = defaults.Font;
        model.place = {model.place.x, model.place.y, defaults.cx, defaults.cy};
        model.background = defaults.Background;
        model.foreground = defaults.Foreground;
    }
    model.text = tkraall::Notes_GetDateStamp();
    NoteWindow* window = Note_Create(model, placed);
    // Typing goes on behind the date stamp.
    window->editor().moveCursor(QTextCursor::End);
    return window;
}

void NoteBoard::remove(NoteWindow* window) {
    // A second call for the same window ends here.
    if (!m_windows.removeOne(window))
        return;
    m_notes.remove(window->number());
    hidePassingKeyboardOn(*window);
    // Deletion waits for the event loop, so a window whose own code led here outlives the call.
    window->deleteLater();
    Notes_Save();
    updateRegistry();
}

void NoteBoard::Notes_Load() {
    // Without this a second call would open every note twice.
    if (m_store.isLoaded())
        return;
    QList<Note> notes;
    // A failed load may still have given notes, and these are opened like any others.
    const bool isSound = tkraall::reportOnce(m_store.load(notes));
    const auto options = current<tkraall::StartOptions>();
    for (const Note& note : std::as_const(notes)) {
        NoteWindow* window = add(note, options);
        if (options.sHide)
            continue;
        // Passing the keyboard through all of them would only keep the window manager busy.
        if (&note == &notes.constLast())
            window->activate();
        else
            window->showOnTop();
    }
    updateRegistry();
    // Notes that were rescued from a damaged file are in no other yet.
    if (!isSound && !notes.isEmpty())
        saveAfter(0s);
}

bool NoteBoard::Notes_Save() {
    return tkraall::reportOnce(saveQuietly());
}

Status NoteBoard::saveQuietly() {
    if (!m_store.isLoaded()) {
        // With nothing loaded and nothing made since, there is nothing to write, and the file is
        // left alone.
        if (m_windows.isEmpty())
            return {};
        // The file could not be read before. If it can now, its notes join those made since.
        Notes_Load();
    }
    for (NoteWindow* window : std::as_const(m_windows))
        window->setTitle(titleOf(window->note()));
    // add() counts each note, even an empty one; here the count is put right.
    m_noteCount = m_notes.countWithText();
    // This save covers whatever the timer was waiting to write.
    m_saveTimer.stop();
    Status status = m_store.save(m_notes.notes());
    m_isBehind = !status;
    // Sent only after success, because NoteAlarms then forgets the alarms whose notes came back.
    if (status)
        emit saved();
    return status;
}

void NoteBoard::saveIfBehind() {
    // Either the last save failed or one is still to come.
    if (m_isBehind || m_saveTimer.isActive())
        Notes_Save();
}

void NoteBoard::saveAfter(std::chrono::milliseconds delay) {
    // A later change must not put off a save that is due at once. Otherwise the wait starts over:
    // changes at 0 and 1.5 seconds are saved at 3.5.
    const bool isDueAtOnce = m_saveTimer.isActive() && m_saveTimer.interval() == 0;
    if (!isDueAtOnce)
        m_saveTimer.start(delay);
}

void NoteBoard::closeAll() {
    // Nothing is saved here, so changes have to be saved beforehand. Once unloaded and without
    // windows, the board leaves the file alone.
    m_store.unload();
    m_noteCount = 0;
    if (m_windows.isEmpty())
        return;
    // The list is emptied before the windows go, so that code run by their deletion finds none
    // half destroyed. The entries they refer to are cleared after them.
    qDeleteAll(std::exchange(m_windows, {}));
    m_notes.clear();
    // Stopped after the deletion, to drop a save requested on the way as well.
    m_saveTimer.stop();
    updateRegistry();
}

void NoteBoard::updateRegistry() {
    QList<std::pair<int, qint32>> windowIds;
    // winId() creates the native window if need be, so hidden notes are listed too.
    for (NoteWindow* window : std::as_const(m_windows))
        windowIds.append({window->number(), static_cast<qint32>(window->winId())});
    tkraall::remember(registryChanges(windowIds));
}

void NoteBoard::Notes_ShowHide(Visibility visibility) {
    for (NoteWindow* window : std::as_const(m_windows))
        visibility == Visibility::Show ? window->showOnTop() : window->hide();
}

void NoteBoard::Notes_Cascade() {
    if (m_windows.isEmpty())
        return;
    // The first note makes way for a panel or for its own title bar, and the others follow it.
    const QSize size = tkraall::usualNoteSize;
    m_windows.first()->setPlace({0, desktopSize().height() - size.height(), size.width(), size.height()});
    const QList<StoredRect> places =
        cascadeFrom(m_notes.list().constFirst().note.place, m_notes.list().size());
    for (qsizetype index = 0; index < places.size(); ++index) {
        m_windows[index]->setPlace(places[index]);
        // Raised in order, so each note lies over the one before.
        m_windows[index]->showOnTop();
    }
}

void NoteBoard::applyDefaults() {
    const auto defaults = current<tkraall::NoteDefaults>();
    // Sizes and places stay as they are.
    for (NoteWindow* window : std::as_const(m_windows))
        window->setLook(defaults.Font, defaults.Foreground, defaults.Background);
}

} // namespace tkramain
