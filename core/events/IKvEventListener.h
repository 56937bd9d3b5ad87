#pragma once

namespace Korvane::Tools::Events {

class KvEventManager;

// Marker base of every bus listener; the bus's lists hold these, so listeners of different record
// types share one element type.
class IKvEventListenerBase {
public:
    IKvEventListenerBase() = default;
    // A copy is a different listener: it starts off the bus.
    IKvEventListenerBase(const IKvEventListenerBase&) noexcept {}
    IKvEventListenerBase& operator=(const IKvEventListenerBase&) noexcept { return *this; }
    // A listener destroyed while still registered takes itself off the bus instead of leaving a
    // dangling entry behind.
    virtual ~IKvEventListenerBase();

private:
    friend class KvEventManager;
    int kvRegistrations_ = 0;
};

// Receives records of type T. A component hearing several record types implements this once per type.
template <class T>
class IKvEventListener : public IKvEventListenerBase {
public:
    virtual void OnKvEvent(T kvEventData) = 0;
};

}  // namespace Korvane::Tools::Events
