// The birthday-cake prank on the shipped "Level 1": the cat lights the cake on the
// coffee table, the granny is sent to it, claps, the tune plays, the cake blows up in her face and
// knocks her down; she gets up, chases, and the cake comes back when her chase is over.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "support/CatControl.h"
#include "support/FirstPlay.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/cake/CakeEvent.h"
#include "world/cake/CakeGranny.h"
#include "world/cake/CakeInteractable.h"
#include "world/granny/AiAgent.h"
#include "world/granny/AiAnimator.h"
#include "world/granny/AiRagdollManager.h"
#include "world/granny/AiStateMachine.h"
#include "world/granny/AiWayPoint.h"
#include "world/granny/CakeGrannyEvent.h"
#include "world/granny/GrannyRunAlertUIEvent.h"
#include "world/rareitems/CakeRareItemEvent.h"

using engine::SceneObject;
using engine::Vector3;

#include "tests/world/cake/RentedCake.h"

namespace {

class ShippedCakePrank : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::SkipFirstPlayTutorial();
        sandbox.StartRun("Level 1");
        sandbox.Step(3);
        cake_test::RentShippedCake(sandbox);
        cat = SceneObject::Find("Cat");
        ASSERT_NE(cat, nullptr);
        view = SceneObject::Find("Cat/Camera")->transform();
        SceneObject* cakeObject = SceneObject::Find("BirthdayCake");
        ASSERT_NE(cakeObject, nullptr);
        cake = cakeObject->GetComponent<CakeInteractable>();
        ASSERT_NE(cake, nullptr);
        SceneObject* grannyObject = SceneObject::Find("Granny");
        ASSERT_NE(grannyObject, nullptr);
        granny = grannyObject->GetComponent<AiAgent>();
        side = grannyObject->GetComponent<CakeGranny>();
        ASSERT_NE(granny, nullptr);
        ASSERT_NE(side, nullptr);
        dress = grannyObject->transform()->Find("Hips/Dress")->gameObject()->GetComponent<engine::Renderer>();
        ASSERT_NE(dress, nullptr);
        ownLook = dress->sharedMaterial() ? dress->sharedMaterial()->name() : "";
        ASSERT_TRUE(cake->grannyStandPoint);
        ASSERT_TRUE(cake->grannyResetPoint);
        ASSERT_TRUE(cake->cakeMesh);
    }

    void PutCat(Vector3 at) { engine::test::PutCat(sandbox, *cat, at, 2); }

    // The cat walks up to the table and lights the cake with its Interact button.
    void LightCake() {
        ASSERT_FALSE(cake->isActive());
        // From the sofa's side of the table, out of her way to the stand point.
        PutCat({-6.45f, 0.6f, -4.9f});
        engine::test::LookAt(sandbox, *view, cake->transform()->position() + Vector3{0.0f, 0.2f, 0.0f});
        engine::test::TapButton(sandbox, "Interact");
        ASSERT_TRUE(sandbox.StepUntil([&] { return cake->isActive(); }, 30)) << "the cat lit the cake";
    }

    // Out of her way and out of her sight: in the bedroom's far corner, facing the wall.
    void CatAway() {
        PutCat(kBedroom);
        engine::test::LookAt(sandbox, *view, kBedroom + Vector3{0.0f, 0.0f, 1.0f});
    }

    // Steps until `done`, keeping the cat out of her reach: whenever she comes within a few metres it
    // is at the other end of the west rooms (far from the traps in the kitchen).
    bool StepKeepingCatAway(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            if (done()) return true;
            const Vector3 her = granny->transform()->position();
            if (Vector3::Distance(her, cat->transform()->position()) < 6.0f) {
                const bool bedroom = Vector3::Distance(her, kBedroom) > Vector3::Distance(her, kLivingCorner);
                PutCat(bedroom ? kBedroom : kLivingCorner);
            }
            sandbox.StepSeconds(0.25f);
        }
        return done();
    }

    static constexpr Vector3 kBedroom{-3.0f, 0.6f, 6.8f};  // clear of the guard dog's corner
    static constexpr Vector3 kLivingCorner{-9.0f, 0.6f, -6.9f};

    bool CakeShown() const { return cake->cakeMesh->activeSelf(); }
    bool CakeReachable() const {
        auto* collider = cake->gameObject()->GetComponent<engine::Collider>();
        return collider && collider->enabled();
    }
    bool Blasted() const {
        return dress->sharedMaterial() && dress->sharedMaterial()->name() == "cake_blasted";
    }
    engine::ParticleSystem* FuseEffect() const {
        return cake->fuseEffectContainer->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    engine::Animator* Animation() const { return granny->AiAnimator->AnimationComponent(); }
    static bool Played(const RecordProbe<KvSoundManagerEvent>& sounds, const std::string& clip) {
        for (const KvSoundManagerEvent& e : sounds.records)
            if (e.Event == KvSoundManagerEvents::PlayOneShot && e.Clip && e.Clip->name() == clip) return true;
        return false;
    }
    float FromResetPoint() const {
        return Vector3::Distance(granny->transform()->position(), cake->grannyResetPoint->position());
    }

    engine::test::Sandbox sandbox;
    SceneObject* cat = nullptr;
    engine::Transform* view = nullptr;
    CakeInteractable* cake = nullptr;
    AiAgent* granny = nullptr;
    CakeGranny* side = nullptr;
    engine::Renderer* dress = nullptr;
    std::string ownLook;  // the dress's material before any blast
};

TEST_F(ShippedCakePrank, StandsOnTheCoffeeTableWithItsPointsInTheLivingRoom) {
    const Vector3 at = cake->transform()->position();
    EXPECT_NEAR(at.y, 0.5f, 0.05f);
    EXPECT_LT(Vector3::Distance(at, {-6.0f, 0.5f, -4.0f}), 0.6f);
    for (engine::Transform* p : {cake->grannyStandPoint->transform(), cake->grannyResetPoint.get()}) {
        EXPECT_LT(p->position().x, 0.0f) << p->gameObject()->name();
        EXPECT_LT(p->position().z, 0.0f) << p->gameObject()->name();
    }
    EXPECT_TRUE(CakeShown());
    EXPECT_TRUE(CakeReachable());
    EXPECT_FALSE(side->isActive());
}

TEST_F(ShippedCakePrank, LitItBlowsUpInHerFaceAndComesBackAfterHerChase) {
    RecordProbe<CakeEvent> cakeRecords;
    RecordProbe<CakeGrannyEvent> grannyRecords;
    RecordProbe<CakeRareItemEvent> rareRecords;
    RecordProbe<KvSoundManagerEvent> sounds;
    LightCake();

    // Lit: the fuse burns and hisses, the cake is out of the view ray's reach.
    EXPECT_FALSE(CakeReachable());
    ASSERT_NE(FuseEffect(), nullptr);
    EXPECT_TRUE(FuseEffect()->isPlaying());
    sandbox.Step(20);
    EXPECT_GT(FuseEffect()->particleCount(), 0) << "sparks fly from the fuse";
    EXPECT_TRUE(cake->fuseSoundSource->audioSource->isPlaying());
    EXPECT_EQ(grannyRecords.Count(CakeGrannyEvents::MoveGrannyToCake), 1);
    // She is put at the set point and walks to the cake's stand point.
    EXPECT_TRUE(side->isActive());
    EXPECT_LT(FromResetPoint(), 0.4f);
    EXPECT_EQ(granny->CurrentWaypoint.get(), cake->grannyStandPoint.get());
    EXPECT_EQ(granny->CurrentState, AiStateEnum::Walk);

    CatAway();
    ASSERT_TRUE(sandbox.StepUntil([&] { return cakeRecords.Count(CakeEvents::GrannyReachedStandPoint) > 0; },
                                  60 * 9))
        << "she walked to the cake";
    EXPECT_LT(Vector3::Distance(granny->transform()->position(), cake->grannyStandPoint->transform()->position()),
              0.33f);
    // She claps; the tune plays; the blast counts down.
    sandbox.Step(12);
    EXPECT_FLOAT_EQ(Animation()->GetLayerWeight(CakeGranny::kReactionLayer), 1.0f);
    EXPECT_TRUE(Animation()->GetCurrentAnimatorStateInfo(CakeGranny::kReactionLayer).IsName("Clap"));
    EXPECT_TRUE(cake->birthdaySoundSource->audioSource->isPlaying());
    EXPECT_FALSE(cake->giveUpPending());
    EXPECT_TRUE(cake->blastPending());

    sandbox.StepSeconds(1.6f);
    EXPECT_TRUE(CakeShown()) << "not yet";
    EXPECT_EQ(grannyRecords.Count(CakeGrannyEvents::CakeBlasted), 0);
    sandbox.StepSeconds(0.4f);
    // The blast: the cake is gone, the fuse and the tune stop, she is sooty and down.
    EXPECT_EQ(grannyRecords.Count(CakeGrannyEvents::CakeBlasted), 1);
    EXPECT_FALSE(CakeShown());
    EXPECT_TRUE(Played(sounds, "cake_blast"));
    EXPECT_FALSE(FuseEffect()->isPlaying());
    EXPECT_FALSE(cake->fuseSoundSource->audioSource->isPlaying());
    EXPECT_FALSE(cake->birthdaySoundSource->audioSource->isPlaying());
    EXPECT_TRUE(Blasted());
    EXPECT_TRUE(side->isBlasted());
    EXPECT_EQ(granny->CurrentState, AiStateEnum::Falldown);
    EXPECT_FLOAT_EQ(Animation()->GetLayerWeight(CakeGranny::kReactionLayer), 0.0f);
    EXPECT_TRUE(cake->isActive()) << "waits for her chase";
    EXPECT_FALSE(CakeReachable());

    // She gets up and chases the cat; the cake is still gone meanwhile.
    ASSERT_TRUE(StepKeepingCatAway([&] { return granny->CurrentState == AiStateEnum::Chase; }, 20.0f))
        << "she got up and gave chase";
    EXPECT_FALSE(CakeShown());
    EXPECT_TRUE(Blasted());
    EXPECT_EQ(rareRecords.records.size(), 0u);

    // Her chase is over: her own look and the cake come back, and the rental hears of it.
    ASSERT_TRUE(StepKeepingCatAway([&] { return !cake->isActive(); }, 25.0f)) << "the chase ended";
    EXPECT_NE(granny->CurrentState, AiStateEnum::Chase);
    EXPECT_GE(grannyRecords.Count(CakeGrannyEvents::ResetCakeGranny), 1);
    EXPECT_EQ(cakeRecords.Count(CakeEvents::ResetCake), 1);
    EXPECT_FALSE(Blasted());
    EXPECT_EQ(dress->sharedMaterial()->name(), ownLook);
    EXPECT_FALSE(side->isActive());
    EXPECT_TRUE(CakeShown());
    EXPECT_TRUE(CakeReachable());
    ASSERT_EQ(rareRecords.records.size(), 1u);
    EXPECT_EQ(rareRecords.records[0].Item.get(), cake);
}

// Knocked down on her way, she never arrives: ten seconds after it was lit the cake gives up and
// comes back, and her next chase's end changes nothing.
TEST_F(ShippedCakePrank, SheNeverArrivesSoTheCakeGivesUpAfterTenSeconds) {
    RecordProbe<CakeEvent> cakeRecords;
    RecordProbe<CakeGrannyEvent> grannyRecords;
    RecordProbe<CakeRareItemEvent> rareRecords;
    LightCake();
    sandbox.StepSeconds(0.5f);
    ASSERT_NE(granny->hipBone.get(), nullptr);
    AiRagdollManager::InvokeOnCollideSomething(granny->hipBone->position());
    ASSERT_EQ(granny->CurrentState, AiStateEnum::Falldown);
    // The cat stays close by, so she stays down.
    PutCat(granny->transform()->position() + Vector3{1.5f, 0.6f, 0.0f});

    sandbox.StepSeconds(8.5f);
    EXPECT_TRUE(cake->isActive()) << "still waiting for her";
    EXPECT_EQ(cakeRecords.Count(CakeEvents::GrannyReachedStandPoint), 0);
    sandbox.StepSeconds(1.2f);
    EXPECT_FALSE(cake->isActive());
    EXPECT_EQ(grannyRecords.Count(CakeGrannyEvents::ResetOnTimer), 1);
    EXPECT_EQ(grannyRecords.Count(CakeGrannyEvents::CakeBlasted), 0);
    EXPECT_TRUE(CakeShown());
    EXPECT_TRUE(CakeReachable());
    EXPECT_FALSE(FuseEffect()->isPlaying());
    EXPECT_FALSE(cake->fuseSoundSource->audioSource->isPlaying());
    ASSERT_EQ(rareRecords.records.size(), 1u);
    EXPECT_EQ(rareRecords.records[0].Item.get(), cake);
    EXPECT_FALSE(side->isActive());
    EXPECT_FALSE(Blasted()) << "her look is untouched";

    // A chase's end later is a reset record both sides ignore.
    CakeGrannyEvent::ResetCakeGranny();
    sandbox.Step();
    EXPECT_EQ(cakeRecords.Count(CakeEvents::ResetCake), 0);
    EXPECT_EQ(rareRecords.records.size(), 1u);
    EXPECT_TRUE(CakeShown());
}

// Every chase's end raises the granny-side reset; with no prank running it changes nothing.
TEST_F(ShippedCakePrank, AChaseEndWithoutAPrankChangesNothing) {
    RecordProbe<CakeEvent> cakeRecords;
    RecordProbe<CakeRareItemEvent> rareRecords;
    CakeGrannyEvent::ResetCakeGranny();
    CakeGrannyEvent::CakeBlasted({0.0f, 0.0f, 1.0f});
    sandbox.Step();
    EXPECT_EQ(cakeRecords.records.size(), 0u);
    EXPECT_EQ(rareRecords.records.size(), 0u);
    EXPECT_FALSE(Blasted());
    EXPECT_NE(granny->CurrentState, AiStateEnum::Falldown);
}

// Mended: a cake disabled while it counts down to the blast (its rental ended mid-prank) resets the
// prank on both sides and can be lit again.
TEST_F(ShippedCakePrank, DisabledWhileCountingDownItResetsAndCanBeLitAgain) {
    RecordProbe<CakeEvent> cakeRecords;
    RecordProbe<CakeGrannyEvent> grannyRecords;
    LightCake();
    CatAway();
    ASSERT_TRUE(sandbox.StepUntil([&] { return cake->blastPending(); }, 60 * 9));

    cake->gameObject()->SetActive(false);
    sandbox.Step();
    EXPECT_FALSE(cake->isActive());
    EXPECT_FALSE(cake->blastPending());
    EXPECT_FALSE(cake->giveUpPending());
    EXPECT_FALSE(side->isActive()) << "the granny's side let go too";
    EXPECT_FALSE(side->checkingStandPoint());
    EXPECT_FLOAT_EQ(Animation()->GetLayerWeight(CakeGranny::kReactionLayer), 0.0f);
    EXPECT_FALSE(cake->fuseSoundSource->audioSource->isPlaying());
    EXPECT_FALSE(cake->birthdaySoundSource->audioSource->isPlaying());
    sandbox.StepSeconds(3.0f);
    EXPECT_EQ(grannyRecords.Count(CakeGrannyEvents::CakeBlasted), 0) << "no blast after all";
    EXPECT_NE(granny->CurrentState, AiStateEnum::Falldown);

    // Shown again (rented again), it is whole and reachable, and lights as new.
    cake->gameObject()->SetActive(true);
    sandbox.Step();
    EXPECT_TRUE(CakeShown());
    EXPECT_TRUE(CakeReachable());
    LightCake();
    EXPECT_TRUE(side->isActive());
    EXPECT_TRUE(side->checkingStandPoint());
}

// Mended: disabled after the blast (mesh hidden, waiting for her chase), it comes back whole and her
// blasted look goes, instead of both staying so for good.
TEST_F(ShippedCakePrank, DisabledAfterTheBlastItComesBackWholeAndHerLookToo) {
    RecordProbe<CakeGrannyEvent> grannyRecords;
    LightCake();
    CatAway();
    ASSERT_TRUE(sandbox.StepUntil([&] { return grannyRecords.Count(CakeGrannyEvents::CakeBlasted) > 0; },
                                  60 * 12));
    ASSERT_FALSE(CakeShown());
    ASSERT_TRUE(Blasted());

    cake->gameObject()->SetActive(false);
    sandbox.Step();
    EXPECT_FALSE(cake->isActive());
    EXPECT_TRUE(CakeShown());
    EXPECT_TRUE(CakeReachable());
    EXPECT_FALSE(side->isActive());
    EXPECT_FALSE(Blasted());

    cake->gameObject()->SetActive(true);
    sandbox.Step();
    LightCake();
}

// Mended: lit while she chases the cat, she is sent to the cake and the run alert goes with the
// chase instead of staying on screen.
TEST_F(ShippedCakePrank, LitDuringAChaseTheRunAlertGoes) {
    engine::Transform* alertAt = SceneObject::Find("GrannyAlertCanvas")->transform()->Find("RunAlert/Run");
    ASSERT_NE(alertAt, nullptr);
    SceneObject* alert = alertAt->gameObject();
    PutCat({-8.0f, 0.6f, 6.5f});
    granny->AiStateMachine->ChangeState(AiStateEnum::Chase);
    GrannyRunAlertUIEvent::SetActive(true);
    sandbox.Step(2);
    ASSERT_EQ(granny->CurrentState, AiStateEnum::Chase);
    ASSERT_TRUE(alert->activeInHierarchy());

    RecordProbe<GrannyRunAlertUIEvent> alerts;
    LightCake();
    EXPECT_FALSE(alert->activeInHierarchy()) << "the alert went with the chase";
    ASSERT_FALSE(alerts.records.empty());
    EXPECT_FALSE(alerts.records.back().Enable);
    EXPECT_EQ(granny->CurrentState, AiStateEnum::Walk);
    EXPECT_EQ(granny->CurrentWaypoint.get(), cake->grannyStandPoint.get());
    EXPECT_FALSE(granny->FryPan->activeSelf()) << "the chase was left through its exit";
}

// Lit while she lies knocked down, she gets up at once and walks to the cake from the set point.
TEST_F(ShippedCakePrank, LitWhileSheLiesDownSheGetsUpAndWalksOver) {
    AiRagdollManager::InvokeOnCollideSomething(granny->hipBone->position());
    sandbox.Step(30);
    ASSERT_EQ(granny->CurrentState, AiStateEnum::Falldown);
    LightCake();
    EXPECT_EQ(granny->CurrentState, AiStateEnum::Walk);
    EXPECT_LT(FromResetPoint(), 0.4f);
    CatAway();
    EXPECT_TRUE(sandbox.StepUntil([&] { return cake->blastPending(); }, 60 * 9)) << "she arrived";
}

}  // namespace
