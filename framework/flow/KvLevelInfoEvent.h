#pragma once

#include <cstdint>

enum class KvLevelInfoEvents : int32_t { UpdateLevelInfo = 0 };

// Asks the level labels to show the stored level number again.
struct KvLevelInfoEvent {
    KvLevelInfoEvents Event{};

    static void UpdateLevelInfo();

private:
    static KvLevelInfoEvent _e;
};
