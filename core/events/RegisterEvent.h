#pragma once

#include "core/events/KvEventManager.h"

namespace Korvane::Tools::Events {

// What listener components call from their enable and disable hooks, one pair per record type.
class RegisterEvent {
public:
    RegisterEvent() = delete;

    template <class KvEvent>
    static void KvEventStartListening(IKvEventListener<KvEvent>* caller) {
        KvEventManager::AddListener<KvEvent>(caller);
    }

    template <class KvEvent>
    static void KvEventStopListening(IKvEventListener<KvEvent>* caller) {
        KvEventManager::RemoveListener<KvEvent>(caller);
    }
};

}  // namespace Korvane::Tools::Events
