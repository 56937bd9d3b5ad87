#pragma once

#include "engine/object/Ref.h"

class Interactable;

// Raised by the cake when it comes back after a blast or a give-up, so a rented cake can end its
// rental at once.
struct CakeRareItemEvent {
    engine::Ref<Interactable> Item;

    static void Reset(const engine::Ref<Interactable>& item);

private:
    static CakeRareItemEvent _e;
};
