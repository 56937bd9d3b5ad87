#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

class Interactable;

enum class PCInteractableRaycasterEvents : uint8_t {
    SetInteractable = 0,
};

// The prop in front of the cat, or none when nothing is hovered.
struct PCInteractableRaycasterEvent {
    PCInteractableRaycasterEvents Event{};
    engine::Ref<::Interactable> Interactable;

    static void SetInteractable(::Interactable* interactable);

private:
    static PCInteractableRaycasterEvent _e;
};
