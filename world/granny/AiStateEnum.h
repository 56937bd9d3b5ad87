/*
 * Defines the ids of the granny's states and the kinds of waypoint, with their names. The state
 * values serve as array indices, so they have to run from 0 without gaps.
 */
#pragma once

#include <array>

#include "engine/reflect/Codec.h"

// The granny's states; the count sizes the state table.
enum class AiStateEnum : int {
    Idle = 0,
    Walk = 1,
    Sit = 2,
    SitToStandIdle = 3,
    LookAtPlayer = 4,
    Chase = 5,
    Attack = 6,
    Falldown = 7,
    FallToIdleState = 8,
};

// One more than the last value, FallToIdleState = 8.
inline constexpr int kAiStateCount = 9;

enum class AiWaypointEnum : int { Idle = 0, Sit = 1 };

template <>
struct engine::EnumNames<AiStateEnum> {
    // Looked up by value, so the order must follow the enumeration: index 5 gives "Chase".
    static constexpr std::array names{"Idle",  "Walk",   "Sit",      "SitToStandIdle", "LookAtPlayer",
                                      "Chase", "Attack", "Falldown", "FallToIdleState"};
};

template <>
struct engine::EnumNames<AiWaypointEnum> {
    static constexpr std::array names{"Idle", "Sit"};
};

// The enumeration name, for the states' log lines.
inline const char* AiStateName(AiStateEnum id) {
    const int i = static_cast<int>(id);
    return i >= 0 && i < kAiStateCount ? engine::EnumNames<AiStateEnum>::names[static_cast<size_t>(i)] : "?";
}
