#pragma once

#include <string>

namespace Korvane::Tools::Events {

// A record carrying a name instead of a kind; scene-wired listeners react to one name each.
struct KvGameEvent {
    KvGameEvent() = default;
    explicit KvGameEvent(std::string eventName) : EventName_(std::move(eventName)) {}

    const std::string& EventName() const { return EventName_; }

    static void Trigger(std::string eventName);

private:
    std::string EventName_;
    static KvGameEvent _e;
};

}  // namespace Korvane::Tools::Events
