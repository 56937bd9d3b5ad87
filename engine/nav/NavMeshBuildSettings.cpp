/*
 * Tests navigation build settings field by field and reports the first one that cannot be used.
 */
#include "engine/nav/NavMeshBuildSettings.h"

#include <cmath>

namespace engine {

std::string NavMeshBuildSettings::Validate() const {
    // NaN and infinity are refused here together with zero and negative values.
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    if (!positive(agentRadius)) return "agentRadius must be above 0";
    if (!positive(agentHeight)) return "agentHeight must be above 0";
    if (!std::isfinite(maxClimb) || maxClimb < 0.0f) return "maxClimb must be 0 or more";
    if (!std::isfinite(maxSlope) || maxSlope < 0.0f || maxSlope >= 90.0f)
        return "maxSlope must be in [0, 90)";
    // Both cell sizes must be known to be above 0 before the divisions below. With the default
    // cellHeight of 0.1, the height limit works out at about 25.5 metres.
    if (!positive(cellSize)) return "cellSize must be above 0";
    if (!positive(cellHeight)) return "cellHeight must be above 0";
    if (!std::isfinite(minRegionArea) || minRegionArea < 0.0f) return "minRegionArea must be 0 or more";
    // Recast stores heights and radii in voxel counts of limited range.
    if (agentHeight / cellHeight > 255.0f || agentRadius / cellSize > 255.0f)
        return "agent too large for the cell size";
    return {};
}

}  // namespace engine
