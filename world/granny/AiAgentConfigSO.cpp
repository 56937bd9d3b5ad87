/*
 * Lists the granny's tuning fields with the reflection builder, each under a string equal to its
 * member name. A new tuning value needs an entry here as well as a member in order to be
 * reflected.
 */
#include "world/granny/AiAgentConfigSO.h"

void AiAgentConfigSO::Reflect(engine::TypeBuilder<AiAgentConfigSO>& r) {
    r.Field("NormalSpeed", &AiAgentConfigSO::NormalSpeed)
        .Field("ChaseSpeed", &AiAgentConfigSO::ChaseSpeed)
        .Field("RotationSpeed", &AiAgentConfigSO::RotationSpeed)
        .Field("ChaseTimeMax", &AiAgentConfigSO::ChaseTimeMax)
        .Field("AttackDistance", &AiAgentConfigSO::AttackDistance)
        .Field("MaxDistanceForWakeUp", &AiAgentConfigSO::MaxDistanceForWakeUp)
        .Field("MaximumAttackHeightDifference", &AiAgentConfigSO::MaximumAttackHeightDifference)
        .Field("ChaseStateDetection_Y_BoxValue", &AiAgentConfigSO::ChaseStateDetection_Y_BoxValue);
}

HC_REGISTER_TYPE(AiAgentConfigSO, engine::Asset)
