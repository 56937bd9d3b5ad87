#pragma once

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshTypes.h"
#include "engine/object/Behaviour.h"

namespace engine {

class NavMeshData;

// Walks its object over the navigation mesh towards a destination, in the navigation phase of each
// frame. Paths are computed at once: pathPending() is always false after SetDestination.
class NavMeshAgent : public Behaviour {
public:
    // Top speed in metres per second.
    float speed = 3.5f;
    // Turning rate in degrees per second.
    float angularSpeed = 120.0f;
    // Speed gained or lost per second.
    float acceleration = 8.0f;
    // Stops this far from the end of the path (along the path).
    float stoppingDistance = 0.0f;
    // Slows down so as to halt at the stopping distance instead of arriving at full speed.
    bool autoBraking = true;
    // Brakes to a halt and stays halted, keeping the path.
    bool isStopped = false;
    // Whether the agent writes its position and its heading to the transform.
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = NavMeshAreas::AllAreas;

    // Computes a path now from the agent's mesh position. False, keeping no path, when the agent is
    // not on the mesh or the target is not near it.
    bool SetDestination(Vector3 target);
    // The end of the current path (the reachable point nearest the target when it cannot be reached).
    Vector3 destination() const { return destination_; }
    // Path length still to walk; 0 without a path.
    float remainingDistance() const;
    bool pathPending() const { return false; }
    bool hasPath() const { return !path_.corners.empty(); }
    const NavMeshPath& path() const { return path_; }
    // The corner being walked to, or the agent's position without a path.
    Vector3 steeringTarget() const;
    Vector3 velocity() const { return velocity_; }
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    // The agent's own position on the mesh; the transform follows it while updatePosition is set.
    Vector3 nextPosition() const { return position_; }
    bool isOnNavMesh() const { return onMesh_; }

    // Moves the agent to the mesh point nearest `position`, dropping its path. False, leaving the agent
    // where it was, when no mesh point is near.
    bool Warp(Vector3 position);
    void ResetPath();

    // Engine side.
    void OnEnable() override;
    void OnDisable() override;
    // One navigation step of `dt` seconds.
    void Step(float dt);
    // The mesh was rebuilt: find the agent's place on it again and recompute its path.
    void OnMeshRebuilt();

private:
    const NavMeshData* Mesh() const;
    // Snaps the agent onto the mesh near `position`; false when none is near.
    bool PlaceOnMesh(Vector3 position);
    // Picks up a position written to the transform by other code since the last step.
    void FollowExternalMoves();
    void AdvanceCorners();
    bool Repath(Vector3 target);
    // Logs once while off the mesh; false.
    bool RefuseOffMesh(const char* call);
    float DesiredSpeed(float remaining) const;
    Vector3 MoveAlongPath(float distance);
    void Turn(float dt);
    void WritePosition();

    NavMeshPath path_;
    size_t corner_ = 0;
    Vector3 destination_;
    Vector3 position_;
    Vector3 written_;
    Vector3 velocity_;
    Vector3 desiredVelocity_;
    float currentSpeed_ = 0.0f;
    bool onMesh_ = false;
    // Warned once about use off the mesh, until the agent is back on it.
    bool warned_ = false;
};

// The name the engine's design notes use.
using NavAgent = NavMeshAgent;

}  // namespace engine
