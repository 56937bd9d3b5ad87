#pragma once

#include <vector>

#include "core/events/KvEventManager.h"

namespace kvtest {

// Keeps a copy of every record of type T raised while it lives.
template <class T>
class RecordLog : public Korvane::Tools::Events::IKvEventListener<T> {
public:
    RecordLog() { Korvane::Tools::Events::KvEventManager::AddListener<T>(this); }
    ~RecordLog() override { Korvane::Tools::Events::KvEventManager::RemoveListener<T>(this); }
    RecordLog(const RecordLog&) = delete;
    RecordLog& operator=(const RecordLog&) = delete;

    void OnKvEvent(T kvEventData) override { records.push_back(kvEventData); }

    std::vector<T> records;
};

}  // namespace kvtest
