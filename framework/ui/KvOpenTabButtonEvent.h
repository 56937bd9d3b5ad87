/*
 * Defines the request by which other code shows or hides a tab button without calling it directly.
 */
#pragma once

#include <cstdint>

#include "engine/object/Ref.h"

// Only declared here, because KvOpenTabButton.h itself includes this header.
class KvOpenTabButton;

enum class KvOpenTabButtonEvents : int32_t { Enable = 0, Disable = 1 };

// Shows or hides one tab button.
struct KvOpenTabButtonEvent {
    KvOpenTabButtonEvents Event{};
    engine::Ref<KvOpenTabButton> ButtonType;

    static void Enable(KvOpenTabButton* buttonType);
    static void Disable(KvOpenTabButton* buttonType);

private:
    static KvOpenTabButtonEvent _e;
};
