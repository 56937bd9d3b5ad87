/*
 * Registers the fields of the four tuning records by name with the type builder. The states copy
 * these records on first entry, so a later change to DogAi does not reach a state that has already
 * been entered.
 */
#include "world/dog/DogStateData.h"

#include "engine/object/Transform.h"

void DogIdleStateData::Reflect(engine::TypeBuilder<DogIdleStateData>& r) {
    r.Field("totalAnimations", &DogIdleStateData::totalAnimations)
        .Field("durationRange", &DogIdleStateData::durationRange);
}

void DogPatrolStateData::Reflect(engine::TypeBuilder<DogPatrolStateData>& r) {
    r.Field("moveSpeed", &DogPatrolStateData::moveSpeed)
        .Field("angularSpeed", &DogPatrolStateData::angularSpeed)
        .Field("center", &DogPatrolStateData::center)
        .Field("range", &DogPatrolStateData::range)
        .Field("stopDistance", &DogPatrolStateData::stopDistance)
        .Field("patrolLoops", &DogPatrolStateData::patrolLoops);
}

void DogChaseStateData::Reflect(engine::TypeBuilder<DogChaseStateData>& r) {
    r.Field("moveSpeed", &DogChaseStateData::moveSpeed)
        .Field("angularSpeed", &DogChaseStateData::angularSpeed)
        .Field("attackDistance", &DogChaseStateData::attackDistance);
}

void DogAttackStateData::Reflect(engine::TypeBuilder<DogAttackStateData>& r) {
    // Best kept at or above attackDistance, or the dog flips between chase and attack in the gap.
    // With attackDistance 4 and this at 9, it attacks within 2 units and chases again beyond 3.
    r.Field("lookAtSpeed", &DogAttackStateData::lookAtSpeed)
        .Field("startChaseDistance", &DogAttackStateData::startChaseDistance);
}
