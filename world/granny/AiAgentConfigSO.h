#pragma once

#include "engine/object/Asset.h"
#include "engine/reflect/TypeBuilder.h"

// The granny's tuning, authored as a data asset.
class AiAgentConfigSO : public engine::Asset {
public:
    static void Reflect(engine::TypeBuilder<AiAgentConfigSO>& r);

    float NormalSpeed = 1.0f;
    float ChaseSpeed = 2.0f;
    // Each frame her rotation closes frame time × this of the way to its goal.
    float RotationSpeed = 5.0f;
    float ChaseTimeMax = 10.0f;
    float AttackDistance = 4.0f;
    // A knocked-down granny gets up only with the cat farther than this from her hip.
    float MaxDistanceForWakeUp = 5.0f;
    float MaximumAttackHeightDifference = 5.0f;
    float ChaseStateDetection_Y_BoxValue = 8.0f;
};
