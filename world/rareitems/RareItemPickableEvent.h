#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

class RareItem;

enum class RareItemPickableEvents : uint8_t { SetRareItemPickable = 0, ResetRareItemPickable = 1 };

// A rented carriable rare item taken into the cat's mouth (its countdown goes to the HUD) and let go.
struct RareItemPickableEvent {
    RareItemPickableEvents Event{};
    engine::Ref<::RareItem> RareItem;

    static void SetRareItemPickable(::RareItem* rareItem);
    // Leaves RareItem as it was.
    static void ResetRareItemPickable();

private:
    static RareItemPickableEvent _e;
};
