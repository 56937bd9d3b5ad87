/*
 * Builds the dog's room as JSON text and gives tests a handle on it. Tuning values pass through F
 * into Dog, Dog goes into Scene, and Room::Load hands the whole text to the sandbox and keeps
 * pointers to the dog and the cat. Load has to come before Room's other methods, because those
 * pointers are null until then. After that a test moves the cat with PutCat and reads the dog's
 * state back.
 */
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "tests/world/player/CatScene.h"
#include "world/dog/DogAi.h"
#include "world/dog/DogAttacker.h"
#include "world/dog/DogChaseArea.h"
#include "world/dog/DogStatesManager.h"

// A test room for the guard dog: a 30 x 30 floor with a navigation mesh, the cat (its body's centre
// half a metre up) with PlayerData, a chase zone 8 x 8 from z = -1 to 7 (x -4 to 4), and the dog at the origin
// facing +z with the shipped animator controller (its bite clip and events), its mouth and tuning.
namespace dogscene {

using engine::Vector3;

inline const Vector3 kDogStart{0, 0, 0};
inline const Vector3 kCatOutside{10, 0.5f, 10};

// The two distances are compared with squared distances, so 1.0 means 1 m and 2.25 means 1.5 m.
// The cat's half metre of height adds 0.25, which leaves about 0.87 m and 1.41 m along the floor.
// Keep the second above the first: the gap stops the dog from flipping between biting and chasing.
struct Tuning {
    float patrolSpeed = 1.2f;
    float chaseSpeed = 3.0f;
    float attackDistance = 1.0f;
    float startChaseDistance = 2.25f;
};

// Writes six decimals, so 1.2 becomes 1.200000, which JSON accepts as a number; an infinite or NaN
// value would break the scene text.
inline std::string F(float v) {
    return std::to_string(v);
}

// The object's name is part of the paths Dog/ChaseSound and Dog/Mouth used here and in Room, so
// renaming it breaks those lookups. PatrolCentre is defined only in Scene, so this text needs that
// scene around it.
inline std::string Dog(const Tuning& t) {
    return R"({"name": "Dog", "transform": {"position": )" + catscene::V(kDogStart) + R"(},
  "components": [
    {"type": "NavMeshAgent", "speed": 1, "acceleration": 40, "angularSpeed": 720, "stoppingDistance": 0.45},
    {"type": "Animator", "controller": {"asset": "anim/dog"}},
    {"type": "DogAi",
     "IdleStateData": {"totalAnimations": 2, "durationRange": [0.5, 1.0]},
     "PatrolStateData": {"moveSpeed": )" + F(t.patrolSpeed) + R"(, "angularSpeed": 360, "center": {"ref": "PatrolCentre"},
                         "range": [1, 0, 1], "stopDistance": 0.6, "patrolLoops": 2},
     "ChaseStateData": {"moveSpeed": )" + F(t.chaseSpeed) + R"(, "angularSpeed": 720, "attackDistance": )" +
           F(t.attackDistance) + R"(},
     "AttackStateData": {"lookAtSpeed": 8, "startChaseDistance": )" + F(t.startChaseDistance) + R"(}},
    {"type": "DogStatesManager"}, {"type": "DogStatesListener"}, {"type": "DogAiAnimator"},
    {"type": "DogAiSounds", "chasingSource": {"ref": "Dog/ChaseSound", "component": "KvAudioSource"}}],
  "children": [
    {"name": "Head", "transform": {"position": [0, 0.62, 0.36]}},
    {"name": "Tail", "transform": {"position": [0, 0.52, -0.34]}},
    {"name": "LegFL"}, {"name": "LegFR"}, {"name": "LegBL"}, {"name": "LegBR"},
    {"name": "Mouth", "layer": "Dog", "transform": {"position": [0, 0.42, 0.55]},
     "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 0.3}, {"type": "DogAttacker"}]},
    {"name": "ChaseSound", "components": [{"type": "AudioSource", "clip": {"asset": "clips/dog_chase"}, "loop": true, "playOnAwake": false},
      {"type": "KvAudioSource", "audioSource": {"ref": "Dog/ChaseSound", "component": "AudioSource"}}]}]})";
}

// The zone's centre is z = 3 and its depth 8, which gives the edges -1 and 7, so the dog starts
// inside it. Without the dog its leading comma goes too, keeping the JSON valid, and everything
// else stays the same for comparing runs.
inline std::string Scene(const Tuning& t, Vector3 cat, bool withDog = true) {
    return R"({"objects": [
  {"name": "Floor", "layer": "Ground", "transform": {"position": [0, -0.5, 0]},
   "components": [{"type": "BoxCollider", "size": [30, 1, 30], "navigationStatic": true}]},
  {"name": "PatrolCentre", "transform": {"position": [0, 0, 0]}},
  {"name": "ChaseZone", "layer": "Trigger", "transform": {"position": [0, 1, 3]},
   "components": [{"type": "BoxCollider", "isTrigger": true, "size": [8, 2, 8]}, {"type": "DogChaseArea"},
                  {"type": "DogArcadeTruce"}]},)" +
           catscene::Cat("Cat", catscene::CatOptions{}.At(cat).NoClimb()) + "," +
           R"({"name": "PlayerData", "components": [{"type": "PlayerData", "playerTransform": {"ref": "Cat"},
   "playerCamera": {"ref": "Cat/Camera", "component": "Camera"}}]})" +
           (withDog ? "," + Dog(t) : std::string()) + "]}";
}

// Holds the sandbox by reference, so the sandbox must be declared first and outlive the room.
struct Room {
    engine::test::Sandbox& sandbox;
    DogStatesManager* dog = nullptr;
    engine::SceneObject* cat = nullptr;

    void Load(const Tuning& t = {}, Vector3 catAt = kCatOutside) {
        sandbox.LoadSceneJson(Scene(t, catAt));
        dog = engine::SceneObject::Find("Dog")->GetComponent<DogStatesManager>();
        cat = engine::SceneObject::Find("Cat");
        sandbox.Step(2);
    }
    // Stands the cat at rest at `at` (its body's centre).
    void PutCat(Vector3 at, int frames = 3) {
        cat->transform()->SetPosition(at);
        // Clears the speed left from before the move, such as a fall, which would otherwise carry
        // the cat away from the spot during the frames below.
        if (auto* rb = cat->GetComponent<engine::RigidBody>()) rb->SetVelocity({});
        sandbox.Step(frames);
    }
    DogAttacker* mouth() const { return engine::SceneObject::Find("Dog/Mouth")->GetComponent<DogAttacker>(); }
    DogChaseArea* zone() const { return engine::SceneObject::Find("ChaseZone")->GetComponent<DogChaseArea>(); }
    bool In(const DogState& s) const { return dog->CurrentState() == &s; }
    // The states are members of the manager, so comparing addresses is enough to tell which one is
    // current; no current state gives "none".
    std::string StateName() const {
        const DogState* s = dog->CurrentState();
        if (s == &dog->IdleState) return "idle";
        if (s == &dog->PatrolState) return "patrol";
        if (s == &dog->ChaseState) return "chase";
        if (s == &dog->AttackState) return "attack";
        return "none";
    }
};

}  // namespace dogscene
