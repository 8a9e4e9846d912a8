#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

inline namespace platform {

/// Lets `handler` see the object's events of one type before the object does, for as long as it lives.
/// The handler returns true to swallow the event.
void hookEvent(QObject* object, QEvent::Type type, std::function<bool(QEvent*)> handler);

} // namespace platform
