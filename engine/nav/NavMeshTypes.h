#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Area bits for query masks. Every built polygon is in the walkable area.
struct NavMeshAreas {
    static constexpr int Walkable = 0;
    static constexpr int AllAreas = -1;
};

// Result of a nearest-point query.
struct NavMeshHit {
    Vector3 position;
    float distance = Mathf::Infinity;
    // Area bit of the polygon found, 0 when nothing was found.
    int mask = 0;
    bool hit = false;
};

enum class NavMeshPathStatus {
    PathComplete,
    // The target cannot be reached: the path ends at the reachable point nearest to it.
    PathPartial,
    PathInvalid,
};

// A path as the corners an agent walks through, source first.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float Length() const {
        float sum = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) sum += Vector3::Distance(corners[i - 1], corners[i]);
        return sum;
    }
};

}  // namespace engine
