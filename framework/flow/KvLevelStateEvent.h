#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Codec.h"

enum class KvLevelState : int32_t { Start = 0, Load = 1, Progress = 2, End = 3 };

template <>
struct engine::EnumNames<KvLevelState> {
    static constexpr std::array names{"Start", "Load", "Progress", "End"};
};

// Raised on every change of the level flow's state.
struct KvLevelStateEvent {
    KvLevelState State{};

    static void Trigger(KvLevelState state);

private:
    static KvLevelStateEvent _e;
};
