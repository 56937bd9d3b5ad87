#pragma once

#include <cstdint>

enum class KvControlsHandlerEvents : int32_t { Enable = 0, Disable = 1 };

// Shows or hides the on-screen controls container.
struct KvControlsHandlerEvent {
    KvControlsHandlerEvents Event{};

    static void EnableControls();
    static void DisableControls();

private:
    static KvControlsHandlerEvent _e;
};
