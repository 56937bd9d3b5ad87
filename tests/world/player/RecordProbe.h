/*
 * Registers for one event type at construction and unregisters at destruction, appending a copy of
 * each record in arrival order, so a test can raise events first and then read the list or count
 * one kind.
 */
#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "core/events/KvEventManager.h"

// Keeps every record of type T raised while it lives.
template <class T>
class RecordProbe : public Korvane::Tools::Events::IKvEventListener<T> {
public:
    RecordProbe() { Korvane::Tools::Events::KvEventManager::AddListener<T>(this); }
    ~RecordProbe() override { Korvane::Tools::Events::KvEventManager::RemoveListener<T>(this); }
    // A copy's destructor would unregister an address that was never registered.
    RecordProbe(const RecordProbe&) = delete;
    RecordProbe& operator=(const RecordProbe&) = delete;

    void OnKvEvent(T kvEventData) override { records.push_back(kvEventData); }

    template <class Kind>
    int Count(Kind kind) const {
        int n = 0;
        for (const T& r : records) n += r.Event == kind ? 1 : 0;
        return n;
    }

    std::vector<T> records;
};
