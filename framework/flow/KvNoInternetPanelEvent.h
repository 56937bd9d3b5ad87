#pragma once

#include <cstdint>

enum class KvNoInternetPanelEvents : uint8_t { EnablePanel = 0, DisablePanel = 1 };

// Raised by the connectivity check when reachability changes.
struct KvNoInternetPanelEvent {
    KvNoInternetPanelEvents Event{};

    static void EnablePanel();
    static void DisablePanel();

private:
    static KvNoInternetPanelEvent _e;
};
