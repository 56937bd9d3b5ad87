#pragma once

#include <cstdint>
#include <string>

// The ten prank tasks. The value names are part of stored keys ("TaskStatusKey" + name): renaming one
// loses every completion stored under it.
enum class TaskIds : uint8_t {
    None = 0,
    BalloonPop = 1,
    BookDrop = 2,
    PaintingTouch = 3,
    FridgeClimb = 4,
    BottleBreak = 5,
    PillowDrop = 6,
    PlateBreak = 7,
    DartPlay = 8,
    BasketBallPlay = 9,
    TvChannelOn = 10,
};

// The value's name as spelled above; the decimal number for a value outside the enumeration.
std::string TaskIdsName(TaskIds id);
