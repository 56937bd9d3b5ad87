#pragma once

#include <typeindex>
#include <typeinfo>

#include "core/events/KvEventManager.h"

// Asks the dog's state manager for another state, named by its class.
struct DogStatesManagerEvent {
    std::type_index NewStateType = typeid(void);

    template <class TState>
    static void SwitchState() {
        _e.NewStateType = typeid(TState);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(_e);
    }

private:
    static DogStatesManagerEvent _e;
};
