#pragma once

#include <utility>

#include "core/events/KvEventManager.h"

// Carries one value of type T to whoever listens on that channel.
template <class T>
struct SpawnableObjectEvent {
    T DataToTransfer{};

    SpawnableObjectEvent() = default;
    explicit SpawnableObjectEvent(T dataToTransfer) : DataToTransfer(std::move(dataToTransfer)) {}

    static void Trigger(T dataToTransfer) {
        e.DataToTransfer = std::move(dataToTransfer);
        Korvane::Tools::Events::KvEventManager::TriggerEvent(e);
    }

private:
    static SpawnableObjectEvent e;
};

template <class T>
SpawnableObjectEvent<T> SpawnableObjectEvent<T>::e;
