// The shipped play scene, loaded from assets/: the cat picks up the weapons and traps that lie in
// the house and uses them on the granny through its own buttons and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/input/InputModule.h"
#include "engine/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneManagerImpl.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "support/CatControl.h"
#include "support/Sandbox.h"
#include "tests/world/player/RecordProbe.h"
#include "world/granny/AiAgent.h"
#include "world/player/PCAttackableRaycaster.h"
#include "world/player/PlayerCameraLookEvent.h"
#include "world/player/PlayerInteractionsEvent.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class ShippedWeapons : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.engine().scenes().LoadNow("Level 1");
        sandbox.Step(3);
        cat = SceneObject::Find("Cat");
        view = SceneObject::Find("Cat/Camera")->transform();
        granny = SceneObject::Find("Granny")->GetComponent<AiAgent>();
        ASSERT_NE(granny, nullptr);
    }

    void PutCat(Vector3 at) { engine::test::PutCat(sandbox, *cat, at, 2); }

    void LookAt(Vector3 target) { engine::test::LookAt(sandbox, *view, target); }
    void Tap(const std::string& button) { engine::test::TapButton(sandbox, button); }

    // Walks up to the prop lying in the house and picks it up with the Interact button.
    SceneObject* PickUp(const std::string& name) {
        SceneObject* prop = SceneObject::Find("Weapons/" + name);
        EXPECT_NE(prop, nullptr) << name;
        if (!prop) return nullptr;
        const Vector3 at = prop->transform()->position();
        // Close enough that the view, at its lowest, meets it.
        PutCat({at.x, 0.6f, at.z + 0.65f});
        // Aimed a little above it, the view ray lands on its top, not the floor before it.
        LookAt(at + Vector3{0.0f, 0.15f, 0.0f});
        RecordProbe<PlayerInteractionsEvent> actions;
        Tap("Interact");
        EXPECT_TRUE(
            sandbox.StepUntil([&] { return actions.Count(PlayerInteractionsEvents::PickEnd) > 0; }, 120))
            << "picked up " << name;
        return prop;
    }

    void HoldGranny() {
        granny->NavigationAgent->Warp(kGrannySpot);
        granny->SetAgentToStop();
        sandbox.Step();
    }

    bool KnockedDown() const { return granny->CurrentState == AiStateEnum::Falldown; }

    bool Played(const RecordProbe<KvSoundManagerEvent>& sounds, const std::string& clip) const {
        for (const KvSoundManagerEvent& e : sounds.records)
            if (e.Event == KvSoundManagerEvents::PlayOneShot && e.Clip && e.Clip->name() == clip) return true;
        return false;
    }

    static constexpr Vector3 kGrannySpot{8.0f, 0.0f, -4.0f};

    engine::test::Sandbox sandbox;
    SceneObject* cat = nullptr;
    engine::Transform* view = nullptr;
    AiAgent* granny = nullptr;
};

struct WeaponCase {
    const char* weapon;
    const char* hitSound;
};

class ShippedHandWeapon : public ShippedWeapons, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(ShippedHandWeapon, HeldItTakesThePlaceOfTheSlapAndKnocksHerDown) {
    const WeaponCase& c = GetParam();
    ASSERT_NE(PickUp(c.weapon), nullptr);
    auto* slap = view->gameObject()->GetComponent<PCAttackableRaycaster>();
    EXPECT_FALSE(slap->isActive()) << "no paw slap while a weapon is held";

    HoldGranny();
    PutCat(kGrannySpot + Vector3{0.0f, 0.6f, 1.1f});
    LookAt({kGrannySpot.x, view->position().y, kGrannySpot.z});
    ASSERT_FALSE(KnockedDown());
    RecordProbe<KvSoundManagerEvent> sounds;
    Tap("Attack");
    sandbox.StepSeconds(1.2f);
    EXPECT_TRUE(KnockedDown()) << c.weapon;
    EXPECT_TRUE(Played(sounds, c.hitSound)) << c.weapon << "'s hit landed";

    Tap("Drop");
    sandbox.Step(2);
    EXPECT_TRUE(slap->isActive()) << "the paw is back once the weapon is dropped";
}

INSTANTIATE_TEST_SUITE_P(Weapons, ShippedHandWeapon,
                         ::testing::Values(WeaponCase{"Bat", "weapon_bat_hit"},
                                           WeaponCase{"BoxingGlove", "weapon_punch_hit"},
                                           WeaponCase{"Taser", "weapon_taser_zap"},
                                           WeaponCase{"ToyGun", "weapon_bullet_hit"}),
                         [](const auto& info) { return std::string(info.param.weapon); });

class ShippedTrap : public ShippedWeapons, public ::testing::WithParamInterface<const char*> {};

// Laid on the floor ahead of her, the trap waits; she walks into it and goes down.
TEST_P(ShippedTrap, LaidInHerPathSheStepsIntoItAndFalls) {
    SceneObject* trap = PickUp(GetParam());
    ASSERT_NE(trap, nullptr);
    HoldGranny();
    // The cat stands 1.6 m north of her, looking at the floor between them, and drops the trap.
    PutCat(kGrannySpot + Vector3{0.0f, 0.6f, 1.6f});
    LookAt(kGrannySpot + Vector3{0.0f, 0.0f, 0.8f});
    Tap("Drop");
    sandbox.StepSeconds(1.0f);
    const Vector3 laid = trap->transform()->position();
    ASSERT_LT(std::abs(laid.x - kGrannySpot.x), 0.4f) << "lies in her path";
    ASSERT_FALSE(KnockedDown()) << "not yet";

    PutCat({-8.0f, 0.6f, 6.5f});
    granny->NavigationAgent->isStopped = false;
    granny->NavigationAgent->SetDestination(kGrannySpot + Vector3{0.0f, 0.0f, 3.0f});
    EXPECT_TRUE(sandbox.StepUntil([&] { return KnockedDown(); }, 60 * 6))
        << "she stepped into the " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Traps, ShippedTrap, ::testing::Values("BananaPeel", "MouseTrap"));

}  // namespace
