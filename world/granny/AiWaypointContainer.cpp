/*
 * Keeps the list of waypoints found among its children and hands out free ones at random. Handing
 * one out sets its InUse flag, and within this class only ResetAllWaypoints clears the flags, so
 * repeated picks use up the list until that reset.
 */
#include "world/granny/AiWaypointContainer.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "world/granny/AiWayPoint.h"

void AiWaypointContainer::Reflect(engine::TypeBuilder<AiWaypointContainer>& /*r*/) {}

void AiWaypointContainer::OnCreate() {
    waypoints.clear();
    for (AiWayPoint* w : GetComponentsInChildren<AiWayPoint>()) waypoints.emplace_back(w);
}

AiWayPoint* AiWaypointContainer::GetRandomWaypoint() {
    std::vector<AiWayPoint*> free;
    for (const auto& w : waypoints) {
        // An entry whose reference is empty is passed over rather than handed out.
        if (w && !w->InUse) free.push_back(w.get());
    }
    if (free.empty()) {
        engine::Log::Warn("No available waypoints!");
        return nullptr;
    }
    // The upper bound is exclusive, so three free waypoints give index 0, 1 or 2.
    AiWayPoint* picked = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    picked->InUse = true;
    return picked;
}

void AiWaypointContainer::ResetAllWaypoints() {
    for (const auto& w : waypoints) {
        if (w) w->InUse = false;
    }
}

HC_REGISTER_TYPE(AiWaypointContainer, engine::Component)
