/*
 * Lists a task record's fields under string names for the engine's reflection; a member added to
 * TaskData stays unknown to it until it is listed here.
 */
#include "progression/tasks/TaskData.h"

#include "engine/ui/Sprite.h"

void TaskData::Reflect(engine::StructBuilder<TaskData>& r) {
    r.Field("instructions", &TaskData::instructions)
        .Field("hasStepCount", &TaskData::hasStepCount)
        .Field("totalSteps", &TaskData::totalSteps)
        .Field("rewardAmount", &TaskData::rewardAmount)
        .Field("levelProgressAmount", &TaskData::levelProgressAmount)
        .Field("completeIcon", &TaskData::completeIcon)
        .Field("completeMessage", &TaskData::completeMessage);
}
