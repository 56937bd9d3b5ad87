/*
 * Covers the ways objects are moved and created: gliding movers, projectile launches, rigid bodies
 * driven by channel records, a navigation agent wrapper and spawners that record who spawned whom.
 * Glides and forces show only after the scene is stepped, so those tests choose their frame length
 * with care. The spawn tests follow the ancestry that each copy carries, and the last test checks
 * that event channels are kept apart by value type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/events/KvEventManager.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Template.h"
#include "framework/kits/KvMovableObject.h"
#include "framework/kits/KvNavmeshAgentBase.h"
#include "framework/kits/KvProjectileExtensions.h"
#include "framework/kits/KvRigidbody.h"
#include "framework/kits/KvSpawnableObject.h"
#include "framework/kits/KvSpawnedObject.h"
#include "framework/kits/SpawnableObjectEvent.h"
#include "tests/support/Sandbox.h"

using engine::Vector3;
using Korvane::Tools::Events::KvEventManager;

namespace {

TEST(KvMovableObjectTest, GlideSmoothsOnTheGroundPlaneUntilAPlainMoveEndsIt) {
    engine::test::Sandbox sandbox;
    auto* mover = sandbox.CreateWith<KvMovableObject>("Mover");
    mover->transform()->SetPosition({0, 5, 0});
    sandbox.Step();

    // The target's height of 99 is ignored: a glide moves on the ground plane only, so y stays at
    // 5.
    mover->Move({10, 99, 0}, true);
    EXPECT_TRUE(mover->IsGliding());
    sandbox.Step(1, 0.05f);
    // A frame of 0.05 s covers half of what is left: 0 to 5, then 5 to 7.5 on the way to 10.
    EXPECT_NEAR(5.0f, mover->transform()->position().x, 1e-4f);
    EXPECT_EQ(5.0f, mover->transform()->position().y);
    sandbox.Step(1, 0.05f);
    EXPECT_NEAR(7.5f, mover->transform()->position().x, 1e-4f);

    // The target keeps the current x, so the step shows in z alone. A plain move takes its one
    // step inside the call and cancels the glide, so the frames after it move nothing.
    mover->Move({7.5f, 0, 10});
    EXPECT_FALSE(mover->IsGliding());
    const Vector3 afterStep = mover->transform()->position();
    sandbox.Step(5, 0.05f);
    EXPECT_EQ(afterStep, mover->transform()->position());
    EXPECT_GT(afterStep.z, 0.0f);
    EXPECT_LT(afterStep.z, 10.0f);
}

TEST(KvMovableObjectTest, WithoutLerpAGlideRequestIsASingleStep) {
    engine::test::Sandbox sandbox;
    auto* mover = sandbox.CreateWith<KvMovableObject>("Mover");
    mover->lerp = false;
    // Fast enough for a single step to cover the whole distance. With lerp off, the glide flag of
    // the request has no effect.
    mover->lerpSpeed = 1000.0f;
    sandbox.Step();
    mover->Move({4, 0, 4}, true);
    EXPECT_FALSE(mover->IsGliding());
    EXPECT_EQ(Vector3(4, 0, 4), mover->transform()->position());
}

class ProjectileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gravity is fixed here because the expected velocities are worked out from 9.81.
        engine::Physics::SetGravity({0, -9.81f, 0});
        body = sandbox.CreateWith<engine::RigidBody>("Ball");
        body->gameObject()->AddComponent<engine::SphereCollider>();
        // The launch formulas leave drag out, so the body must have none.
        body->SetDrag(0.0f);
        target = sandbox.Create("Target")->transform();
    }

    engine::test::Sandbox sandbox;
    engine::RigidBody* body = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(ProjectileTest, FromBelowTheVelocityReachesTheTargetInTheReachTime) {
    struct Case {
        Vector3 from, to;
        Vector3 velocity;
    };
    // Each velocity is the distance over the time, plus half of gravity times the time for y. With
    // 1 s, the first row gives 5 / 1 + 0.5 * 9.81 * 1 = 9.905, and the level row keeps only the
    // 4.905.
    const Case cases[] = {
        {{0, 0, 0}, {0, 5, 0}, {0, 9.905f, 0}},
        {{0, 0, 0}, {2, 5, -4}, {2, 9.905f, -4}},
        // Level with the target: the same formula, since a fall would take no time.
        {{0, 1, 0}, {3, 1, 0}, {3, 4.905f, 0}},
    };
    for (const Case& c : cases) {
        body->transform()->SetPosition(c.from);
        target->SetPosition(c.to);
        // A target at the same height or above sets the velocity directly, so it can be read
        // without a step.
        KvProjectileExtensions::LaunchProjectile(*body, *target, 1.0f);
        EXPECT_NEAR(c.velocity.x, body->velocity().x, 1e-3f);
        EXPECT_NEAR(c.velocity.y, body->velocity().y, 1e-3f);
        EXPECT_NEAR(c.velocity.z, body->velocity().z, 1e-3f);
    }
    // The formula divides by the reach time, so zero is refused.
    EXPECT_THROW(KvProjectileExtensions::LaunchProjectile(*body, *target, 0.0f), std::invalid_argument);
}

TEST_F(ProjectileTest, FromAboveOneStepOfForceCarriesItAcrossWhileItFalls) {
    // Starts kinematic to show that the launch makes the body dynamic; otherwise the force would
    // not move it.
    body->SetIsKinematic(true);
    body->transform()->SetPosition({0, 5, 0});
    target->SetPosition({2, 0, 0});
    // From above, the reach time of 99 plays no part: the time comes from the fall.
    KvProjectileExtensions::LaunchProjectile(*body, *target, 99.0f);
    EXPECT_FALSE(body->isKinematic());
    // The launch applies a force here, which becomes velocity only in a physics step, so exactly
    // one is run.
    sandbox.Step(1, engine::Time::fixedDeltaTime());
    // Falling 5 units takes sqrt(10 / 9.81), about 1.01 s, so crossing 2 units needs a speed of
    // about 1.98.
    const float fall = std::sqrt(2.0f * 5.0f / 9.81f);
    EXPECT_NEAR(2.0f / fall, body->velocity().x, 0.02f);
    EXPECT_NEAR(0.0f, body->velocity().z, 1e-3f);
}

// Empty types that exist only as template arguments, to keep the records of one channel apart from
// those of another.
struct ChannelA {};
struct ChannelB {};

TEST(KvRigidbodyTest, EveryFacadeOfAChannelObeysAndOtherChannelsDoNot) {
    engine::test::Sandbox sandbox;
    std::vector<KvRigidbodyBase*> facades;
    // The tag pointer is there only so that the channel type can be deduced from it. It is null
    // and never read.
    auto make = [&](const char* name, auto* tag) -> KvRigidbodyBase* {
        using T = std::remove_pointer_t<decltype(tag)>;
        engine::SceneObject* obj = sandbox.Create(name);
        auto* rb = obj->AddComponent<engine::RigidBody>();
        // Without gravity, only the records sent by the test change the velocity.
        rb->SetUseGravity(false);
        auto* facade = obj->AddComponent<KvRigidbody<T>>();
        facade->rb = rb;
        return facade;
    };
    KvRigidbodyBase* a1 = make("A1", static_cast<ChannelA*>(nullptr));
    KvRigidbodyBase* a2 = make("A2", static_cast<ChannelA*>(nullptr));
    KvRigidbodyBase* b = make("B", static_cast<ChannelB*>(nullptr));

    KvRigidBodyEvent<ChannelA>::AddForce({0, 0, 3}, engine::ForceMode::VelocityChange);
    // The force takes effect in the physics step, so the velocities are read after one.
    sandbox.Step(1, engine::Time::fixedDeltaTime());
    EXPECT_NEAR(3.0f, a1->GetVelocity().z, 1e-3f);
    EXPECT_NEAR(3.0f, a2->GetVelocity().z, 1e-3f);
    EXPECT_NEAR(0.0f, b->GetVelocity().z, 1e-3f);

    KvRigidBodyEvent<ChannelA>::SetKinematic(true);
    EXPECT_TRUE(a1->rb->isKinematic());
    EXPECT_FALSE(b->rb->isKinematic());
    KvRigidBodyEvent<ChannelA>::SetKinematic(false);
    KvRigidBodyEvent<ChannelA>::ResetVelocity();
    EXPECT_EQ(Vector3::zero(), a2->GetVelocity());

    KvRigidBodyEvent<ChannelB> bad;
    // The kind 4 matches no enumerator, so the enabled facade throws on it. Once that one is
    // disabled, no listener on this channel looks at the record and it passes unnoticed.
    bad.Event = static_cast<KvRigidBodyEvents>(4);
    EXPECT_THROW(KvEventManager::TriggerEvent(bad), std::out_of_range);
    b->SetEnabled(false);
    EXPECT_NO_THROW(KvEventManager::TriggerEvent(bad));
}

TEST(KvNavmeshAgentControllerTest, SpeedOfAStandingAgentIsZeroEvenWithNoConfiguredSpeed) {
    engine::test::Sandbox sandbox;
    auto* controller = sandbox.CreateWith<KvNavmeshAgentController>("Walker");
    auto* agent = controller->gameObject()->AddComponent<engine::NavMeshAgent>();
    controller->agent = agent;
    // With a configured speed of 0 the answer must still be exactly 0; a NaN would fail the
    // comparison.
    agent->speed = 0.0f;
    EXPECT_EQ(0.0f, controller->GetSpeed());

    controller->StopAgent();
    EXPECT_TRUE(agent->isStopped);
    controller->StartAgent();
    EXPECT_FALSE(agent->isStopped);
    // StartAgent has just cleared the stopped flag, so seeing it set again shows that ResetPath
    // also halts the agent.
    controller->ResetPath();
    EXPECT_TRUE(agent->isStopped);
    controller->UpdateRotation(false);
    EXPECT_FALSE(agent->updateRotation);
    controller->DisableAgent();
    EXPECT_FALSE(agent->enabled());
}

// Mended: every call used to dereference the unset agent.
TEST(KvNavmeshAgentControllerTest, WithoutAnAgentEveryCallIsSkippedAndLoggedOnceByName) {
    engine::test::Sandbox sandbox;
    // Created before the first call, so that it catches the message whichever call logs it.
    engine::Log::Capture log;
    auto* controller = sandbox.CreateWith<KvNavmeshAgentController>("Strayed");
    controller->UpdatePosition(true);
    controller->UpdateRotation(true);
    controller->SetDestination(engine::Vector3{1, 0, 1}, true);
    controller->StartAgent();
    controller->StopAgent();
    controller->EnableAgent();
    controller->DisableAgent();
    controller->ResetPath();
    EXPECT_EQ(0.0f, controller->GetSpeed());
    // Nine calls are made without an agent, yet only one message appears, and it names the object.
    EXPECT_EQ(1u, log.Count("no agent"));
    EXPECT_EQ(1u, log.Count("Strayed"));
}

// Spawns as whatever object it is told to.
class RelaySpawner : public KvSpawnManagerBase {
public:
    // Left empty because the tests call Spawn on the relay themselves; nothing has to happen on
    // enable or disable.
    void OnEnable() override {}
    void OnDisable() override {}
};

// Sets up two spawners that share one template: the root, which spawns in its own name, and the
// relay, which takes the spawner as an argument.
class SpawnTest : public ::testing::Test {
protected:
    void SetUp() override {
        copyTemplate.SetDocument(engine::DataDocument::Parse(R"({"name": "Copy"})", "copy"));
        root = sandbox.CreateWith<KvSpawnableObject>("R");
        root->templatesToSpawn = {engine::Ref<engine::Template>(&copyTemplate)};
        root->spawnAt = sandbox.Create("SpawnPoint")->transform();
        root->spawnAt->SetPosition({1, 2, 3});
        relay = sandbox.CreateWith<RelaySpawner>("Relay");
        relay->templatesToSpawn = root->templatesToSpawn;
    }

    // Works only on spawned objects, since the component is used without a null check.
    static std::vector<engine::SceneObject*> Ancestry(engine::SceneObject* obj) {
        return obj->GetComponent<KvSpawnedObject>()->Parents();
    }

    // Declared before the sandbox, so it is destroyed after it. The spawners hold references to
    // this template and must not outlive it.
    engine::Template copyTemplate;
    engine::test::Sandbox sandbox;
    KvSpawnableObject* root = nullptr;
    RelaySpawner* relay = nullptr;
};

TEST_F(SpawnTest, AncestryRunsFromTheOldestSpawnerToTheDirectOne) {
    engine::SceneObject* a = root->Spawn();
    EXPECT_EQ(Vector3(1, 2, 3), a->transform()->position());
    EXPECT_EQ(std::vector<engine::SceneObject*>{root->gameObject()}, Ancestry(a));

    // The copy spawned above is named as the spawner, so the new ancestry is that copy's own list
    // with the copy itself added at the end.
    engine::SceneObject* child = relay->Spawn({0, 0, 0}, engine::Quaternion::identity(), a, 0);
    const std::vector<engine::SceneObject*> expected{root->gameObject(), a};
    EXPECT_EQ(expected, Ancestry(child));
    auto* spawned = child->GetComponent<KvSpawnedObject>();
    EXPECT_EQ(a, spawned->SpawnedBy());
    // Looking up the root also logs its name, hence the capture.
    engine::Log::Capture capture;
    EXPECT_EQ(root->gameObject(), spawned->GetRootParent());
    EXPECT_TRUE(capture.Contains("R"));

    // Naming a spawner again appends its ancestry and the spawner instead of replacing the list,
    // so the same pair appears twice.
    spawned->SetSpawnedBy(a);
    const std::vector<engine::SceneObject*> twice{root->gameObject(), a, root->gameObject(), a};
    EXPECT_EQ(twice, Ancestry(child));
}

TEST_F(SpawnTest, SpawnableObjectAlwaysSpawnsTemplateZeroAsItself) {
    engine::SceneObject* other = sandbox.Create("Other");
    // Only the position is taken from this call. The other spawner is replaced by the root, and
    // index 3, beyond the one-entry list, by 0.
    engine::SceneObject* copy = root->Spawn({5, 0, 0}, engine::Quaternion::identity(), other, 3);
    EXPECT_EQ(root->gameObject(), copy->GetComponent<KvSpawnedObject>()->SpawnedBy());
    EXPECT_EQ(Vector3(5, 0, 0), copy->transform()->position());
}

TEST_F(SpawnTest, MissingTemplatesAndSpawnersAreHandled) {
    // The list has one entry, so 1 is just past its end and -1 lies before its start; both throw.
    EXPECT_THROW(relay->Spawn({}, engine::Quaternion::identity(), nullptr, 1), std::out_of_range);
    EXPECT_THROW(relay->Spawn({}, engine::Quaternion::identity(), nullptr, -1), std::out_of_range);
    // A null spawner is allowed and gives a copy with no ancestry.
    engine::SceneObject* orphan = relay->Spawn({}, engine::Quaternion::identity(), nullptr, 0);
    auto* spawned = orphan->GetComponent<KvSpawnedObject>();
    EXPECT_EQ(nullptr, spawned->SpawnedBy());
    EXPECT_EQ(nullptr, spawned->GetRootParent());
    EXPECT_TRUE(spawned->Parents().empty());
}

TEST(SpawnableObjectEventTest, CarriesItsValueOnItsOwnChannel) {
    struct Listener : Korvane::Tools::Events::IKvEventListener<SpawnableObjectEvent<int>> {
        void OnKvEvent(SpawnableObjectEvent<int> e) override { got.push_back(e.DataToTransfer); }
        std::vector<int> got;
    } listener;
    KvEventManager::AddListener<SpawnableObjectEvent<int>>(&listener);
    SpawnableObjectEvent<int>::Trigger(4);
    // Another value type is another event type, so the int listener must not receive this one.
    SpawnableObjectEvent<float>::Trigger(1.0f);
    // The listener is a local object, so it has to be unregistered before the test returns.
    KvEventManager::RemoveListener<SpawnableObjectEvent<int>>(&listener);
    EXPECT_EQ(std::vector<int>{4}, listener.got);
}

}  // namespace
