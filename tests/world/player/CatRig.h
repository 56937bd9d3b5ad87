/*
 * Gives tests a cat that can pick, drop, throw and slap without loading a scene. The constructor
 * wires the components and carry points, MakeBook adds something to carry, and Tap presses a
 * button and runs the frame that sees it. ToActionMoment and ToActionEnd then move time past the
 * clip's two events, in that order after a tap. The rig borrows the sandbox and the objects made
 * in it, so the sandbox must outlive the rig.
 */
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/InputModule.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "world/player/PlayerAnimator.h"
#include "world/player/PlayerAnimatorAttacks.h"
#include "world/player/PlayerInteractions.h"
#include "world/props/ItemPhysics.h"
#include "world/props/Pickable.h"

// The cat's action rig built in code: the interactions, the animation bridge on an animator whose pick,
// throw and slap clips call the bridge's events at 0.2 s and end at 0.4 s, a view with the carry point,
// and a drop and a throw point.
struct CatRig {
    // Attack, Pick and Throw are the parameters that drive transitions here; the rest are declared
    // without one, so Drop starts no clip. The action states are entered from any state, which
    // lets one action cut another short before its later events. Exit time 1 means the full clip,
    // so the return to Idle falls at 0.4 s, together with the end event.
    static constexpr const char* kController = R"({
      "parameters": [
        {"name": "Horizontal", "type": "float"}, {"name": "Vertical", "type": "float"},
        {"name": "WalkSpeedMultiplier", "type": "float"}, {"name": "IsGrounded", "type": "bool"},
        {"name": "Jump", "type": "trigger"}, {"name": "Attack", "type": "trigger"},
        {"name": "Pick", "type": "trigger"}, {"name": "IsPicked", "type": "bool"},
        {"name": "Drop", "type": "trigger"}, {"name": "Throw", "type": "trigger"},
        {"name": "AttackId", "type": "int"}],
      "clips": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Slap", "length": 0.4, "events": [
          {"time": 0.2, "method": "AttackAnimationEvent"}, {"time": 0.4, "method": "AttackEndAnimationEvent"}]},
        {"name": "Pick", "length": 0.4, "events": [
          {"time": 0.2, "method": "PickAnimationEvent"}, {"time": 0.4, "method": "PickEndAnimationEvent"}]},
        {"name": "Throw", "length": 0.4, "events": [
          {"time": 0.2, "method": "ThrowAnimationEvent"}, {"time": 0.4, "method": "ThrowEndAnimationEvent"}]}],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "anyState": [
          {"to": "Slap", "conditions": [{"parameter": "Attack"}]},
          {"to": "Pick", "conditions": [{"parameter": "Pick"}]},
          {"to": "Throw", "conditions": [{"parameter": "Throw"}]}],
        "states": [
          {"name": "Idle", "clip": "Idle"},
          {"name": "Slap", "clip": "Slap", "transitions": [{"to": "Idle", "exitTime": 1}]},
          {"name": "Pick", "clip": "Pick", "transitions": [{"to": "Idle", "exitTime": 1}]},
          {"name": "Throw", "clip": "Throw", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

    explicit CatRig(engine::test::Sandbox& sandbox) : sandbox(sandbox) {
        engine::SceneObject* cat = sandbox.Create("Cat");
        animator = cat->AddComponent<engine::Animator>();
        std::string error;
        animator->SetController(engine::AnimatorController::Parse(kController, "cat", error));
        bridge = cat->AddComponent<PlayerAnimator>();
        attacks = cat->AddComponent<PlayerAnimatorAttacks>();
        interactions = cat->AddComponent<PlayerInteractions>();
        // The pick and throw points hang from the view and turn with it, while the drop point
        // hangs from the body and stays put when the view tilts. With the cat at the origin the
        // pick point is at (0, 0.8, 0.5), the view's height of 1 less 0.2.
        view = sandbox.Create("View", cat->transform())->transform();
        view->SetLocalPosition({0, 1, 0});
        pickPoint = sandbox.Create("PickPoint", view)->transform();
        pickPoint->SetLocalPosition({0, -0.2f, 0.5f});
        dropPoint = sandbox.Create("DropPoint", cat->transform())->transform();
        dropPoint->SetLocalPosition({0, 0.3f, 1});
        throwPoint = sandbox.Create("ThrowPoint", view)->transform();
        throwPoint->SetLocalPosition({0, 0, 1});
        // No scene data fills these references here, so they are set by hand before a test's first
        // tap.
        interactions->pickPoint = pickPoint;
        interactions->dropPoint = dropPoint;
        interactions->throwPoint = throwPoint;
        interactions->cameraTransform = view;
    }

    // A book on the floor ahead: a frozen movable prop that can be carried.
    Pickable* MakeBook(engine::Vector3 position = {0, 0.5f, 3}) {
        // Each call makes another object named "Book", so with several of them use the returned
        // pointer rather than a lookup by name.
        engine::SceneObject* book = sandbox.Create("Book");
        book->transform()->SetPosition(position);
        book->transform()->SetLocalScale({2, 2, 2});
        // The rig builds no floor, so gravity is off to keep the book where it was put.
        book->AddComponent<engine::RigidBody>()->SetUseGravity(false);
        book->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        book->AddComponent<ItemPhysics>();
        auto* pickable = book->AddComponent<Pickable>();
        // The carried pose differs from the resting one in position, rotation and scale (0.5
        // against 2), so a test can tell which of them is applied.
        pickable->pickedPosition = {0.1f, 0.2f, 0.3f};
        pickable->pickedRotation = {0, 90, 0};
        pickable->pickedScale = {0.5f, 0.5f, 0.5f};
        return pickable;
    }

    engine::InputModule& input() { return sandbox.engine().Module<engine::InputModule>(); }
    void Tap(const char* button) {
        input().TapVirtualButton(button);
        sandbox.Step();
    }
    // Past the 0.2 s moment of the clip that started on the last tap, and past its end.
    void ToActionMoment() { sandbox.StepSeconds(0.25f); }
    // Counts on ToActionMoment having run first: 0.25 + 0.25 = 0.5 s is past the end event at 0.4
    // s, while one call alone stops short of it.
    void ToActionEnd() { sandbox.StepSeconds(0.25f); }

    engine::test::Sandbox& sandbox;
    engine::Animator* animator = nullptr;
    PlayerAnimator* bridge = nullptr;
    PlayerAnimatorAttacks* attacks = nullptr;
    PlayerInteractions* interactions = nullptr;
    engine::Transform* view = nullptr;
    engine::Transform* pickPoint = nullptr;
    engine::Transform* dropPoint = nullptr;
    engine::Transform* throwPoint = nullptr;
};
