#pragma once

#include <string>

namespace engine {

// How the walkable surface is carved out of the geometry: the agent's size and reach, and the voxel
// grid it is measured on. Lengths in metres, the slope in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    // Islands smaller than this (square metres) are dropped: stray bits on furniture tops.
    float minRegionArea = 0.25f;

    // Empty when usable; otherwise what is wrong, naming the field.
    std::string Validate() const;
};

}  // namespace engine
