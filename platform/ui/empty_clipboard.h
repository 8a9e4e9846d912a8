#pragma once

#include <QObject>

inline namespace platform {

/// Keeps a paste into a text box from an empty clipboard away from Qt's text boxes, which crash on the data
/// of a clipboard that nobody owns: it has no formats at all. Ctrl+V, Shift+Insert and the middle button are
/// all caught, in every text box of the program, for as long as this object lives.
class EmptyClipboardGuard : public QObject {
public:
    EmptyClipboardGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace platform
