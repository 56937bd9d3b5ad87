/*
 * Moves an object along a path of corners on the navigation mesh. SetDestination computes the path
 * through Repath, and each Step then derives a speed from the distance left, walks the corners,
 * and writes position and heading to the transform. The agent's own position_ is the authority;
 * written_ remembers what the transform held after the last write, so moves made by other code can
 * be noticed and followed. Stepping does nothing until PlaceOnMesh has succeeded.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavModule.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// How far from the mesh an agent may be placed and still be put onto it.
constexpr float kSnapDistance = 5.0f;
constexpr float kCornerReached = 1e-3f;
// Compared with a squared distance, so it stands for a move of 0.0001 units.
constexpr float kMovedSq = 1e-8f;

void Reflect(TypeBuilder<NavMeshAgent>& r) {
    r.Field("speed", &NavMeshAgent::speed);
    r.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    r.Field("acceleration", &NavMeshAgent::acceleration);
    r.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    r.Field("autoBraking", &NavMeshAgent::autoBraking);
    r.Field("isStopped", &NavMeshAgent::isStopped);
    r.Field("updatePosition", &NavMeshAgent::updatePosition);
    r.Field("updateRotation", &NavMeshAgent::updateRotation);
    r.Field("areaMask", &NavMeshAgent::areaMask);
    r.Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace

HC_REGISTER_TYPE_WITH(NavMeshAgent, Behaviour, Reflect)

const NavMeshData* NavMeshAgent::Mesh() const {
    return NavMesh::data();
}

bool NavMeshAgent::PlaceOnMesh(Vector3 position) {
    const NavMeshData* mesh = Mesh();
    NavMeshHit hit;
    // On failure only onMesh_ changes; position_ keeps its old value, which Warp relies on.
    onMesh_ = mesh && mesh->SamplePosition(position, hit, kSnapDistance, areaMask);
    if (!onMesh_) return false;
    warned_ = false;
    position_ = hit.position;
    WritePosition();
    return true;
}

void NavMeshAgent::WritePosition() {
    if (updatePosition) transform()->SetPosition(position_);
    // Read back from the transform rather than copied from position_, so any rounding in the
    // transform is not taken for an outside move.
    written_ = transform()->position();
}

void NavMeshAgent::FollowExternalMoves() {
    if (!updatePosition) return;
    Vector3 now = transform()->position();
    if ((now - written_).sqrMagnitude() < kMovedSq) return;
    bool had = hasPath();
    Vector3 target = destination_;
    if (!PlaceOnMesh(now)) {
        // The object was moved to a place with no mesh near, so the old path no longer starts
        // where it stands.
        ResetPath();
        return;
    }
    if (had) Repath(target);
}

// The false result lets callers log and fail in one return statement.
bool NavMeshAgent::RefuseOffMesh(const char* call) {
    if (!warned_) {
        Log::Warn(std::string(call) + " on navigation agent '" + gameObject()->name() +
                  "', which is not active or not on the navigation mesh");
        warned_ = true;
    }
    return false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) return RefuseOffMesh("SetDestination");
    // Outside moves are taken in first, so the path starts from where the object is now.
    FollowExternalMoves();
    if (!onMesh_ && !PlaceOnMesh(transform()->position())) return RefuseOffMesh("SetDestination");
    return Repath(target);
}

bool NavMeshAgent::Repath(Vector3 target) {
    NavMeshPath path;
    const NavMeshData* mesh = Mesh();
    if (!mesh || !mesh->CalculatePath(position_, target, areaMask, path)) {
        ResetPath();
        return false;
    }
    path_ = std::move(path);
    // The path's end replaces the requested target, so a later repath aims at this point, not at
    // the original request. A successful CalculatePath must therefore give at least one corner.
    destination_ = path_.corners.back();
    corner_ = 0;
    AdvanceCorners();
    return true;
}

// Skips corners already under the agent, never the last one: arrival is decided by walking.
void NavMeshAgent::AdvanceCorners() {
    while (corner_ + 1 < path_.corners.size() &&
           Vector3::Distance(position_, path_.corners[corner_]) < kCornerReached)
        ++corner_;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    // The partial leg to the current corner, then the full legs after it: 2 to the corner plus
    // legs of 3 and 4 gives 9.
    float sum = Vector3::Distance(position_, path_.corners[corner_]);
    for (size_t k = corner_ + 1; k < path_.corners.size(); ++k)
        sum += Vector3::Distance(path_.corners[k - 1], path_.corners[k]);
    return sum;
}

Vector3 NavMeshAgent::steeringTarget() const {
    return hasPath() ? path_.corners[corner_] : position_;
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) return RefuseOffMesh("Warp");
    Vector3 before = position_;
    bool wasOn = onMesh_;
    if (!PlaceOnMesh(position)) {
        // The agent stays where it was.
        position_ = before;
        // The failed placement cleared onMesh_, so it is put back and an agent that was on the
        // mesh keeps walking its path.
        onMesh_ = wasOn;
        return RefuseOffMesh("Warp");
    }
    ResetPath();
    return true;
}

// destination_ is left alone, so destination() still returns the last path end after the path is
// gone.
void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    corner_ = 0;
    velocity_ = {};
    desiredVelocity_ = {};
    currentSpeed_ = 0.0f;
}

void NavMeshAgent::OnEnable() {
    if (NavModule* module = NavModule::Find()) module->Register(this);
    ResetPath();
    PlaceOnMesh(transform()->position());
}

void NavMeshAgent::OnDisable() {
    if (NavModule* module = NavModule::Find()) module->Unregister(this);
    ResetPath();
    onMesh_ = false;
}

void NavMeshAgent::OnMeshRebuilt() {
    if (!isActiveAndEnabled()) return;
    bool had = hasPath();
    Vector3 target = destination_;
    ResetPath();
    // With updatePosition off the transform is not the agent's place, so its own position_ is
    // used.
    if (PlaceOnMesh(updatePosition ? transform()->position() : position_) && had) Repath(target);
}

float NavMeshAgent::DesiredSpeed(float remaining) const {
    if (isStopped) return 0.0f;
    float top = std::fmax(speed, 0.0f);
    if (!autoBraking) return top;
    // The speed from which braking at `acceleration` halts exactly at the stopping distance.
    float toStop = std::fmax(remaining - stoppingDistance, 0.0f);
    // From v * v = 2 * a * d. With the default acceleration of 8, 0.25 units left allow a speed of
    // 2, while 1 unit allows 4 and is capped at the default top speed of 3.5.
    return std::fmin(top, std::sqrt(2.0f * std::fmax(acceleration, 0.0f) * toStop));
}

Vector3 NavMeshAgent::MoveAlongPath(float distance) {
    const NavMeshData* mesh = Mesh();
    while (distance > 0.0f && corner_ < path_.corners.size()) {
        Vector3 corner = path_.corners[corner_];
        float d = Vector3::Distance(position_, corner);
        Vector3 next = corner;
        // One step may pass several corners: with 3 to travel and the next corner 2 away, the
        // corner is taken and 1 is left for the next leg. The strict test also keeps d above zero
        // for the division.
        if (d > distance) {
            next = position_ + (corner - position_) * (distance / d);
            distance = 0.0f;
        } else {
            distance -= d;
            ++corner_;
        }
        // Segments lie on the mesh; the surface move supplies the height between corners.
        Vector3 onSurface;
        if (mesh && mesh->MoveAlongSurface(position_, next, areaMask, onSurface)) next.y = onSurface.y;
        position_ = next;
    }
    // Walking onto the last corner ends the path. An agent held back by stoppingDistance doesn't
    // get here and keeps its path.
    if (corner_ >= path_.corners.size()) {
        path_.ClearCorners();
        corner_ = 0;
    }
    return position_;
}

void NavMeshAgent::Turn(float dt) {
    if (!updateRotation) return;
    // An agent that isn't moving turns towards where it wants to go, such as one held at the
    // stopping distance with autoBraking off.
    Vector3 heading = velocity_.sqrMagnitude() > 1e-8f ? velocity_ : desiredVelocity_;
    heading.y = 0.0f;
    if (heading.sqrMagnitude() < 1e-8f) return;
    Quaternion goal = Quaternion::LookRotation(heading.normalized());
    transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), goal, angularSpeed * dt));
}

void NavMeshAgent::Step(float dt) {
    // Written as a negation so that a NaN dt is refused too; dt is divided by below.
    if (!onMesh_ || !(dt > 0.0f)) return;
    FollowExternalMoves();
    if (!hasPath()) {
        velocity_ = desiredVelocity_ = {};
        currentSpeed_ = 0.0f;
        return;
    }
    float remaining = remainingDistance();
    float desired = DesiredSpeed(remaining);
    Vector3 direction = (steeringTarget() - position_).normalized();
    desiredVelocity_ = direction * desired;
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, desired, std::fmax(acceleration, 0.0f) * dt);
    // Never past the stopping distance, never past the end.
    float travel = std::fmin(currentSpeed_ * dt, std::fmax(remaining - stoppingDistance, 0.0f));
    // Speed drops to what was really travelled. With dt 0.1 and speed 3.5 the step would be 0.35;
    // if only 0.2 is left, the speed becomes 2.
    currentSpeed_ = std::fmin(currentSpeed_, travel / dt);
    Vector3 before = position_;
    MoveAlongPath(travel);
    // Measured from the actual displacement, so it includes height changes on the surface.
    velocity_ = (position_ - before) / dt;
    if (velocity_.sqrMagnitude() < 1e-10f) velocity_ = {};
    WritePosition();
    Turn(dt);
}

}  // namespace engine
