/*
 * Gives bus tests a listener whose calls can be read back from a log, with a hook that can change
 * the bus in the middle of a dispatch. Listen and Stop are explicit, so a test decides the
 * registration order.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/KvEventManager.h"

namespace kvtest {

using Korvane::Tools::Events::IKvEventListener;
using Korvane::Tools::Events::KvEventManager;

// A listener that writes "name:value" to a shared log and then runs an optional reaction.
template <class Record>
class BusProbe : public IKvEventListener<Record> {
public:
    using Reaction = std::function<void(BusProbe&, Record&)>;

    BusProbe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(&log) {}

    void OnKvEvent(Record kvEventData) override {
        log_->push_back(name_ + ":" + std::to_string(kvEventData.value));
        // Runs after the log entry is written, so a reaction that throws or raises again still
        // leaves this call logged first.
        if (reaction) reaction(*this, kvEventData);
    }

    void Listen() { KvEventManager::AddListener<Record>(this); }
    void Stop() { KvEventManager::RemoveListener<Record>(this); }

    const std::string& name() const { return name_; }
    Reaction reaction;

private:
    std::string name_;
    std::vector<std::string>* log_;
};

}  // namespace kvtest
