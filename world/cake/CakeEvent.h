#pragma once

#include <cstdint>

enum class CakeEvents : uint8_t { GrannyReachedStandPoint = 0, ResetCake = 1 };

// From the granny's side of the cake prank back to the cake: she has reached the stand point, or
// her chase after the blast is over and the cake comes back.
struct CakeEvent {
    CakeEvents Event{};

    static void GrannyReachedStandPoint();
    static void ResetCake();

private:
    static CakeEvent _e;
};
