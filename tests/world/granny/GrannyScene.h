/*
 * Assembles the scene as JSON text, loads it into a sandbox and gives tests a House through which
 * they read the granny's state, place the cat and knock her down. Scene joins the text from
 * Waypoint, Granny and the cat's own builder; Load hands it to the sandbox, looks the objects up
 * by name and then installs the controller. Objects refer to each other by path, such as
 * Granny/Hips, so a renamed object must be renamed in every ref and Find that uses it. The House
 * accessors work only after Load.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "support/Sandbox.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAgentConfigSO.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiDetectionHelper.h"
#include "world/granny/AiRagdollManager.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWayPoint.h"
#include "world/granny/HumanIK.h"
#include "world/player/CatScene.h"

// A test house for the granny: a 40 x 40 floor with a navigation mesh (top at y = 0), a route of
// two waypoints, the granny with her agent, animator, sight, a two-part ragdoll (hips and a jointed
// head, both with hit sensors), frying pan, body mesh and whisper source, and the cat with its camera.
namespace grannyscene {

using engine::Vector3;

// The waypoints are 12 units apart on the x axis, and Scene turns them to face each other.
inline const Vector3 kWaypointA{-6, 0, 0};
inline const Vector3 kWaypointB{6, 0, 0};
// Three units from waypoint A, about a second's walk at the agent's speed of 3.
inline const Vector3 kGrannyStart{-6, 0, -3};
// Far from her route, behind her sight.
inline const Vector3 kCatAway{0, 0.5f, 16};

// What a test may vary without writing its own scene. Sitting exists for waypoint A alone, as
// Scene passes false for B.
struct Options {
    float stayA = 0.5f;
    float stayB = 0.5f;
    bool sitAtA = false;
    float forcePower = 5.0f;
};

// Her controller: the locomotion blend, the swing with its blow at 0.6 s, and the reaction layer 2.
inline const char* kGrannyController = R"({
  "parameters": [{"name": "State", "type": "float"}, {"name": "Attack", "type": "trigger"},
                 {"name": "Clap", "type": "trigger"}, {"name": "Slip", "type": "trigger"},
                 {"name": "TrapHit", "type": "trigger"}, {"name": "TrapHitSide", "type": "int"}],
  "clips": [{"name": "Locomotion", "length": 1, "loop": true},
            {"name": "Attack", "length": 1, "events": [{"time": 0.6, "method": "OnAttack"}]}],
  "layers": [
    {"name": "Base", "ikPass": true, "states": [
      {"name": "Locomotion", "clip": "Locomotion", "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
      {"name": "Attack", "clip": "Attack", "transitions": [{"to": "Locomotion", "exitTime": 1}]}]},
    {"name": "Upper", "states": [{"name": "Empty"}]},
    {"name": "Reaction", "weight": 0, "states": [{"name": "Empty"}]}]
})";

// Text of one waypoint, to be placed among the children of Route. `name` also goes into the seat
// and stand paths, so those resolve only under a parent of that name.
inline std::string Waypoint(const std::string& name, Vector3 pos, float yaw, float stay, bool sit) {
    // This is more than the enum value: for a sitting waypoint the two point references follow it
    // in the same string. It is spliced in right after the AiWaypointEnum key, so the string must
    // start with the value and end without a comma.
    std::string kind = sit ? R"("Sit", "SitPoint": {"ref": "Route/)" + name +
                                 R"(/Seat"}, "StandPoint": {"ref": "Route/)" + name + R"(/Stand"})"
                           : R"("Idle")";
    // The points are local to the waypoint, one unit behind and one ahead. For A at (-6, 0, 0)
    // with yaw 90 the seat lands at (-7, 0, 0) and the standing point at (-5, 0, 0).
    std::string children = sit ? R"(, "children": [{"name": "Seat", "transform": {"position": [0, 0, -1]}},
                                     {"name": "Stand", "transform": {"position": [0, 0, 1]}}])"
                               : "";
    return R"({"name": ")" + name + R"(", "transform": {"position": )" + catscene::V(pos) +
           R"(, "rotation": )" + catscene::V({0, yaw, 0}) +
           R"(}, "components": [{"type": "AiWayPoint", "AiWaypointEnum": )" + kind + R"(, "StayTime": )" +
           std::to_string(stay) + "}]" + children + "}";
}

// Only the force power comes from the options; the start position is a constant. Both ragdoll
// bodies begin kinematic, so physics does not move them until something releases them. The head is
// 0.5 above the hips and its joint anchor 0.25 below the head, halfway between the two. The
// Animator gets no controller here, which is why House::Load must set one.
inline std::string Granny(const Options& o) {
    return R"({"name": "Granny", "transform": {"position": )" + catscene::V(kGrannyStart) + R"(},
  "components": [
    {"type": "NavMeshAgent", "speed": 3, "acceleration": 40, "angularSpeed": 720},
    {"type": "Animator"},
    {"type": "AiDebug"},
    {"type": "HumanIK", "ikActive": true},
    {"type": "AiDetectionHelper", "DetectionTransform": {"ref": "Granny/Sight"}, "boxSize": [2, 2, 4], "maxDistance": 4},
    {"type": "AiRagdollManager", "ForcePower": )" +
           std::to_string(o.forcePower) + R"(,
     "ragdollBodies": [{"ref": "Granny/Hips", "component": "RigidBody"}, {"ref": "Granny/Hips/Head", "component": "RigidBody"}],
     "RagdollJoints": [{"ref": "Granny/Hips/Head", "component": "CharacterJoint"}],
     "Colliders": [{"ref": "Granny/Hips", "component": "BoxCollider"}, {"ref": "Granny/Hips/Head", "component": "SphereCollider"}]},
    {"type": "RandomNavmeshPosition", "Distance": 1},
    {"type": "AiAnimator"},
    {"type": "AiAgent", "hipBone": {"ref": "Granny/Hips"}, "NavigationAgent": {"ref": "Granny", "component": "NavMeshAgent"},
     "AiAnimator": {"ref": "Granny", "component": "AiAnimator"}, "FryPan": {"ref": "Granny/FryPan"}, "BodyMesh": {"ref": "Granny/Body", "component": "SkinnedMesh"},
     "AiWaypointContainer": {"ref": "Route", "component": "AiWaypointContainer"}}],
  "children": [
    {"name": "Sight", "transform": {"position": [0, 1, 0]}},
    {"name": "Hips", "transform": {"position": [0, 1, 0]}, "components": [
      {"type": "RigidBody", "mass": 10, "isKinematic": true}, {"type": "BoxCollider", "size": [0.4, 0.4, 0.3]},
      {"type": "AiItemsHitDetection"}],
     "children": [{"name": "Head", "transform": {"position": [0, 0.5, 0]}, "components": [
      {"type": "RigidBody", "mass": 3, "isKinematic": true}, {"type": "SphereCollider", "radius": 0.15},
      {"type": "CharacterJoint", "connectedBody": {"ref": "Granny/Hips", "component": "RigidBody"}, "anchor": [0, -0.25, 0]},
      {"type": "AiItemsHitDetection"}]}]},
    {"name": "FryPan", "transform": {"position": [0.3, 1, 0.3]}},
    {"name": "Body", "components": [{"type": "SkinnedMesh", "blendShapes": ["Fall", "Cake"]}]}]})";
}

// The floor box is 1 high and centred at -0.5, which puts its top at y = 0, the height of the
// waypoints and of the granny's root. Its half width of 20 leaves room for the cat's resting place
// at z = 16. PlayerData is pointed at the cat and its camera by path, so the cat must keep the
// name Cat.
inline std::string Scene(const Options& o, Vector3 cat = kCatAway, float catYaw = 0) {
    return R"({"objects": [
  {"name": "Floor", "layer": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [40, 1, 40], "navigationStatic": true}]},
  {"name": "Route", "components": [{"type": "AiWaypointContainer"}], "children": [)" +
           Waypoint("A", kWaypointA, 90, o.stayA, o.sitAtA) + "," +
           Waypoint("B", kWaypointB, -90, o.stayB, false) + "]}," +
           catscene::Cat("Cat", catscene::CatOptions{}.At(cat).Facing(catYaw).NoClimb()) + "," +
           R"({"name": "PlayerData", "components": [{"type": "PlayerData", "playerTransform": {"ref": "Cat"},
   "playerCamera": {"ref": "Cat/Camera", "component": "Camera"}}]},)" +
           Granny(o) + "]}";
}

// The loaded test house, with handles on the granny's parts.
struct House {
    // Borrowed, so the sandbox must outlive the House; tests declare it first.
    engine::test::Sandbox& sandbox;
    // Null until Load. The accessors below go through this pointer without a check.
    AiAgent* agent = nullptr;
    engine::Transform* cat = nullptr;

    // Call it once per sandbox scene, before any accessor. The lookups are used without a null
    // check, so a wrong name in the scene text ends in a crash here and not in a failed
    // expectation.
    void Load(const Options& o = {}, Vector3 catAt = kCatAway, float catYaw = 0) {
        sandbox.LoadSceneJson(Scene(o, catAt, catYaw));
        agent = engine::SceneObject::Find("Granny")->GetComponent<AiAgent>();
        cat = engine::SceneObject::Find("Cat")->transform();
        std::string error;
        auto controller = engine::AnimatorController::Parse(kGrannyController, "granny.controller", error);
        // Must come after `agent` is set, because animator() reaches the Animator through it.
        animator()->SetController(controller);
    }

    engine::Animator* animator() const { return agent->GetComponent<engine::Animator>(); }
    AiAnimator* body() const { return agent->GetComponent<AiAnimator>(); }
    HumanIK* ik() const { return agent->GetComponent<HumanIK>(); }
    AiDetectionHelper* sight() const { return agent->GetComponent<AiDetectionHelper>(); }
    AiRagdollManager* ragdoll() const { return agent->GetComponent<AiRagdollManager>(); }
    // Read from the agent's own reference and not by component lookup, so it also depends on the
    // NavigationAgent ref in the scene text.
    engine::NavMeshAgent* nav() const { return agent->NavigationAgent.get(); }
    // The body sits on a child object, so it is found by path and not through the agent.
    engine::RigidBody* hips() const {
        return engine::SceneObject::Find("Granny/Hips")->GetComponent<engine::RigidBody>();
    }
    // `name` is the bare waypoint name, "A" or "B"; the Route/ prefix is added here.
    AiWayPoint* waypoint(const char* name) const {
        return engine::SceneObject::Find(std::string("Route/") + name)->GetComponent<AiWayPoint>();
    }
    AiStateEnum state() const { return agent->CurrentState; }

    // Puts the cat at `p` looking along `yaw`; its body stays put without gravity tricks by teleport.
    void PutCat(Vector3 p, float yaw = 0) {
        cat->SetPositionAndRotation(p, engine::Quaternion::Euler(0, yaw, 0));
        // Clears the speed gathered before the move, such as that of a fall, which would otherwise
        // carry the cat on from its new place.
        if (auto* rb = cat->GetComponent<engine::RigidBody>()) rb->SetVelocity({});
    }
    // The cat straight ahead of her, `distance` from her root.
    void PutCatAhead(float distance) {
        // Uses her present facing, so the result changes as she turns. At her start, unrotated and
        // facing +z, a distance of 2.5 puts the cat at (-6, 0.5, -0.5). The 0.5 is the same height
        // above the floor as in kCatAway.
        const engine::Transform* t = agent->transform();
        PutCat(t->position() + t->forward() * distance + Vector3{0, 0.5f, 0});
    }
    // Steps at least once.
    bool StepUntilState(AiStateEnum s, float seconds) {
        // Lets a call made just before take effect, so that a state already equal to `s` is not
        // reported before a frame has passed.
        sandbox.Step(1);
        return state() == s ||
               sandbox.StepUntil([&] { return state() == s; }, static_cast<int>(seconds * 60));
    }
    // Goes through the static callback and not through this granny, so it reaches whichever
    // managers are subscribed, and none while she is inactive.
    void Knock(Vector3 point) { AiRagdollManager::InvokeOnCollideSomething(point); }
};

}  // namespace grannyscene
