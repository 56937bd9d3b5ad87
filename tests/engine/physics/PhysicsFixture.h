/*
 * Gives the physics tests a fresh world for each test and short ways to fill it. The static
 * helpers only build collider descriptions, which a test may adjust or wrap before handing them to
 * the world; the other helpers create objects in the world or step it.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine::test {

// A world with helpers for the shapes most tests need.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;
    PhysicsWorld world;

    // Size is the full edge length, so a box of height 1 reaches 0.5 each way from its centre.
    static ColliderDesc Box(Vector3 size, Vector3 position = {}, int layer = 0) {
        ColliderDesc d;
        d.shape.type = ShapeType::Box;
        d.shape.size = size;
        d.position = position;
        d.layer = layer;
        return d;
    }
    static ColliderDesc Sphere(float radius, Vector3 position = {}, int layer = 0) {
        ColliderDesc d;
        d.shape.type = ShapeType::Sphere;
        d.shape.radius = radius;
        d.position = position;
        d.layer = layer;
        return d;
    }
    static ColliderDesc Trigger(ColliderDesc d) {
        d.isTrigger = true;
        return d;
    }

    // A static slab whose top face is at y = 0.
    ColliderId AddFloor(float halfSize = 20.0f) {
        return world.CreateCollider(Box({2 * halfSize, 1, 2 * halfSize}, {0, -0.5f, 0}));
    }

    BodyId AddBody(Vector3 position, const ColliderDesc& shape, float mass = 1.0f, bool gravity = true,
                   ColliderId* collider = nullptr) {
        BodyDesc b;
        b.position = position;
        b.mass = mass;
        b.useGravity = gravity;
        b.angularDrag = 0.0f;
        BodyId id = world.CreateBody(b);
        ColliderDesc local = shape;
        // Any offset in the given shape is dropped, which centres the collider on the body.
        local.position = {};
        ColliderId c = world.CreateCollider(local, id);
        if (collider) *collider = c;
        return id;
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

}  // namespace engine::test
