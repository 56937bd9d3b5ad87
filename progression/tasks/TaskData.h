#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Sprite;
}

// A prank task's authored record: what its bar says, how many steps it takes, and what it pays.
struct TaskData {
    std::string instructions = "This is dummy task instructions";
    bool hasStepCount = false;
    int totalSteps = 0;
    int rewardAmount = 0;
    float levelProgressAmount = 0.5f;
    engine::Ref<engine::Sprite> completeIcon;
    std::string completeMessage = "This is dummy task complete message";

    static void Reflect(engine::StructBuilder<TaskData>& r);
};
