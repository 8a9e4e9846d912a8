/*
 * Wraps a function in an event filter that belongs to the watched object and is destroyed with it.
 */
#include "platform/ui/event_hook.h"

inline namespace platform {
namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* object, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(object), m_type(type), m_handler(std::move(handler)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The handler runs only for its own type, so it may cast the event without a check.
        return watched == parent() && event->type() == m_type && m_handler(event);
    }

private:
    QEvent::Type m_type;
    std::function<bool(QEvent*)> m_handler;
};

} // namespace

void hookEvent(QObject* object, QEvent::Type type, std::function<bool(QEvent*)> handler) {
    object->installEventFilter(new EventHook(object, type, std::move(handler)));
}

} // namespace platform
