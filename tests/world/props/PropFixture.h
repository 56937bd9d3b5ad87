#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "support/Sandbox.h"
#include "world/props/ItemPhysics.h"

// A sandbox with movable props built in code: a box body with an ItemPhysics beside it.
class PropFixture : public ::testing::Test {
protected:
    ItemPhysics* MakeProp(const std::string& name, engine::Vector3 position, bool gravity = false) {
        engine::SceneObject* obj = sandbox.Create(name);
        obj->transform()->SetPosition(position);
        auto* rb = obj->AddComponent<engine::RigidBody>();
        rb->SetUseGravity(gravity);
        obj->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        return obj->AddComponent<ItemPhysics>();
    }

    // A contact as the engine reports it to `self`: the other side's transform and the impulse.
    static engine::Collision ContactWith(engine::Component& other, float impulse,
                                         engine::Vector3 point = engine::Vector3::zero()) {
        engine::Collision c;
        c.transform = other.transform();
        c.gameObject = other.gameObject();
        c.impulse = {0, impulse, 0};
        engine::ContactPoint p;
        p.point = point;
        c.contacts.push_back(p);
        return c;
    }

    static void ExpectVec(engine::Vector3 expected, engine::Vector3 actual, float tolerance = 1e-4f) {
        EXPECT_NEAR(expected.x, actual.x, tolerance);
        EXPECT_NEAR(expected.y, actual.y, tolerance);
        EXPECT_NEAR(expected.z, actual.z, tolerance);
    }

    engine::test::Sandbox sandbox;
};
