/*
 * Exercises props that give way when struck: a plate that is swapped for a copy made of two
 * shards, a balloon that is swapped for a particle effect, and a head sensor that reports hard
 * hits to its subscribers. The tests hand made-up contacts or attacks straight to the handlers, so
 * the impulse is exact and no simulation has to produce it. The plate has to be switched live with
 * SetPhysics(true) before a hit counts. Its shards are then reached through the Breakable, which
 * keeps the copy across a reset for the next break.
 */
#include <gtest/gtest.h>

#include "engine/data/DataNode.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "tests/world/player/RecordProbe.h"
#include "tests/world/props/PropFixture.h"
#include "world/granny/AiItemsHitDetection.h"
#include "world/granny/AiRagdollManager.h"
#include "world/props/Breakable.h"
#include "world/props/Broken.h"
#include "world/props/Poppable.h"

namespace {

class BreakableTest : public PropFixture {
protected:
    void SetUp() override {
        // Gravity is off on both shards, so a piece drifts only when a test gives it a velocity.
        shards.SetDocument(
            engine::DataDocument::Parse(R"({"name": "PlateShards", "components": [{"type": "Broken"}],
            "children": [
              {"name": "Left", "transform": {"position": [-0.2, 0, 0]},
               "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}, {"type": "ItemPhysics"}]},
              {"name": "Right", "transform": {"position": [0.2, 0, 0]},
               "components": [{"type": "RigidBody", "useGravity": false}, {"type": "BoxCollider"}, {"type": "ItemPhysics"}]}]})",
                                        "shards"));
        plate = MakeProp("Plate", {1, 2, 3});
        // The turn and the scale differ from the defaults, so a copy made without the plate's full
        // pose would show up in the checks.
        plate->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        plate->transform()->SetLocalScale({2, 2, 2});
        breakable = plate->gameObject()->AddComponent<Breakable>();
        breakable->brokenTemplate = &shards;
        other = MakeProp("Wall", {5, 2, 3});
        // The plate's ItemPhysics freezes its body on this first step, so a test that wants a live
        // plate has to switch it on afterwards.
        sandbox.Step();
    }

    void Hit(float impulse) { breakable->OnCollisionEnter(ContactWith(*other, impulse)); }

    engine::Template shards;
    ItemPhysics* plate = nullptr;
    Breakable* breakable = nullptr;
    ItemPhysics* other = nullptr;
};

TEST_F(BreakableTest, ALivePropBreaksOnlyAboveTheThreshold) {
    struct Case {
        bool live;
        float impulse;
        bool breaks;
    };
    // The threshold is strict: 7.0 leaves the plate whole and 7.01 breaks it. The last row shows
    // that a frozen plate survives even 100.
    const Case cases[] = {
        {true, 6.99f, false}, {true, 7.0f, false}, {true, 7.01f, true}, {false, 100.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impulse);
        // A broken plate is hidden, so each row builds a fresh plate and wall by running SetUp
        // again in the same sandbox.
        SetUp();
        plate->SetPhysics(c.live);
        Hit(c.impulse);
        EXPECT_EQ(c.breaks, breakable->hasBroken());
        EXPECT_EQ(!c.breaks, plate->gameObject()->activeSelf());
    }
}

TEST_F(BreakableTest, TheShardsTakeThePlatesPoseAndFallApartLive) {
    RecordProbe<KvSoundManagerEvent> sounds;
    plate->SetPhysics(true);
    Hit(8.0f);
    Broken* broken = breakable->broken();
    ASSERT_NE(nullptr, broken);
    // The copy stands at the root of the scene; as a child of the plate it would vanish when the
    // plate is hidden.
    EXPECT_EQ(nullptr, broken->transform()->parent());
    ExpectVec({1, 2, 3}, broken->transform()->position());
    ExpectVec({2, 2, 2}, broken->transform()->localScale());
    EXPECT_NEAR(
        1.0f,
        std::abs(engine::Quaternion::Dot(plate->transform()->rotation(), broken->transform()->rotation())),
        1e-5f);
    ASSERT_EQ(2u, broken->pieces().size());
    for (const auto& piece : broken->pieces()) {
        EXPECT_TRUE(piece->CheckCollisions());
        EXPECT_FALSE(piece->Rb()->isKinematic());
    }
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::PlayOneShot));
    // Hidden, it hears nothing more.
    Hit(50.0f);
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::PlayOneShot));
}

TEST_F(BreakableTest, ResetPutsThePiecesBackAndShowsTheFrozenPlateWhereItBroke) {
    plate->SetPhysics(true);
    // Moved away from the {1, 2, 3} it was built at, so the position check after the reset tells
    // "where it broke" from "where it started".
    plate->transform()->SetPosition({4, 2, 3});
    Hit(8.0f);
    Broken* broken = breakable->broken();
    const engine::Vector3 leftStart = broken->pieces()[0]->transform()->position();
    // Without gravity this push is what moves the piece; the assertion below makes sure there is a
    // displacement for the reset to undo.
    broken->pieces()[0]->Rb()->SetVelocity({0, 0, 5});
    sandbox.Step(10);
    ASSERT_GT((broken->pieces()[0]->transform()->position() - leftStart).magnitude(), 0.1f);

    breakable->ResetBreakable();
    EXPECT_FALSE(breakable->hasBroken());
    EXPECT_FALSE(broken->gameObject()->activeSelf());
    ExpectVec(leftStart, broken->pieces()[0]->transform()->position());
    EXPECT_FALSE(broken->pieces()[0]->CheckCollisions());
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    EXPECT_TRUE(plate->Rb()->isKinematic());
    ExpectVec({4, 2, 3}, plate->transform()->position());

    // Breaking again, elsewhere, reuses the copy and its first recorded poses.
    plate->transform()->SetPosition({6, 2, 3});
    plate->SetPhysics(true);
    Hit(8.0f);
    EXPECT_EQ(broken, breakable->broken());
    EXPECT_TRUE(broken->gameObject()->activeSelf());
    ExpectVec({6, 2, 3}, broken->transform()->position());
    // The recorded poses are world positions. The copy's root is now at x = 6, yet the left piece
    // returns to leftStart, which was measured when the plate broke at x = 4.
    broken->ResetBroken();
    ExpectVec(leftStart, broken->pieces()[0]->transform()->position());
}

TEST_F(BreakableTest, ResetBeforeAnyBreakDoesNothing) {
    breakable->ResetBreakable();
    EXPECT_TRUE(plate->gameObject()->activeSelf());
    // The copy is made by the first break, so until then broken() is null and a reset has to cope
    // with that.
    EXPECT_EQ(nullptr, breakable->broken());
}

TEST_F(BreakableTest, WithoutATemplateThePlateStaysWhole) {
    breakable->brokenTemplate = nullptr;
    plate->SetPhysics(true);
    // The plate is live and 8 is above the threshold of 7, so the missing template is the one
    // thing that keeps it whole.
    Hit(8.0f);
    EXPECT_FALSE(breakable->hasBroken());
    EXPECT_TRUE(plate->gameObject()->activeSelf());
}

TEST_F(BreakableTest, ABalloonBurstsIntoItsEffectAndPlaysThePopClip) {
    engine::Template fx;
    fx.SetDocument(
        engine::DataDocument::Parse(R"({"name": "Pop", "components": [{"type": "ParticleSystem"}]})", "fx"));
    auto* balloon = sandbox.CreateWith<Poppable>("Balloon");
    balloon->transform()->SetPosition({1, 3, 0});
    balloon->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
    balloon->popEffect = &fx;
    balloon->popEffectSize = 2.5f;
    RecordProbe<KvSoundManagerEvent> sounds;

    // A zero direction and zero force are enough: any attack pops the balloon, with no threshold
    // as the plate has.
    balloon->OnAttack({0, 0, 0}, 0.0f);
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
    auto* effect = engine::FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(nullptr, effect);
    ExpectVec({1, 3, 0}, effect->transform()->position());
    ExpectVec({2.5f, 2.5f, 2.5f}, effect->transform()->localScale());
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(1, sounds.Count(KvSoundManagerEvents::PlayOneShot));
    sandbox.Step(5);
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
}

// Collects the points passed to the sensor's event. Both members are static because the event is
// given a plain function, so the list outlives a row and has to be cleared before the next.
class Knocks {
public:
    static void Record(engine::Vector3 point) { points.push_back(point); }
    static inline std::vector<engine::Vector3> points;
};

TEST_F(BreakableTest, ALivePropKnocksTheGrannyDownFromAnImpulseOfSeven) {
    auto* sensor = sandbox.CreateWith<AiItemsHitDetection>("GrannyHead");
    AiRagdollManager::OnCollideSomething += &Knocks::Record;
    struct Case {
        bool live;
        float impulse;
        bool knocks;
    };
    // Here the limit is inclusive: exactly 7.0 knocks, while the same impulse leaves a plate
    // whole.
    const Case cases[] = {{true, 6.99f, false}, {true, 7.0f, true}, {false, 50.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impulse);
        Knocks::points.clear();
        other->SetPhysics(c.live);
        sensor->OnCollisionEnter(ContactWith(*other, c.impulse, {1, 1.5f, 2}));
        ASSERT_EQ(c.knocks ? 1u : 0u, Knocks::points.size());
        if (c.knocks) ExpectVec({1, 1.5f, 2}, Knocks::points.front());
    }
    // The event is static and would keep calling Record in later tests if the handler stayed
    // subscribed.
    AiRagdollManager::OnCollideSomething -= &Knocks::Record;
    // With nobody subscribed, a hit is harmless.
    sensor->OnCollisionEnter(ContactWith(*other, 50.0f));
}

}  // namespace
