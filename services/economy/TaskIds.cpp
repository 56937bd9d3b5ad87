/*
 * The id's number indexes a table that must keep the order of the enumeration: 1 gives
 * "BalloonPop", while 11 lies past the end and gives "11".
 */
#include "services/economy/TaskIds.h"

#include <array>

std::string TaskIdsName(TaskIds id) {
    static constexpr std::array<const char*, 11> kNames{
        "None",       "BalloonPop", "BookDrop", "PaintingTouch",  "FridgeClimb", "BottleBreak",
        "PillowDrop", "PlateBreak", "DartPlay", "BasketBallPlay", "TvChannelOn"};
    const auto index = static_cast<size_t>(id);
    return index < kNames.size() ? kNames[index] : std::to_string(index);
}
