// The weapons' own moments on the test granny's house: what a blow reaches and with what force,
// when the glove's hit lands, and what a toy-gun shot does.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/SkinnedMesh.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "tests/world/granny/GrannyScene.h"
#include "tests/world/player/RecordProbe.h"
#include "world/props/IAttackable.h"
#include "world/weapons/GunShoot.h"
#include "world/weapons/PunchAnimation.h"
#include "world/weapons/WeaponHit.h"

using engine::SceneObject;
using engine::Vector3;

// Counts the blows a target takes.
class BlowSpy : public engine::Behaviour, public IAttackable {
public:
    // Kept in order of arrival, so a test can check how many blows came before it looks at the
    // first one.
    struct Blow {
        Vector3 direction;
        float force;
    };
    void OnAttack(Vector3 direction, float force) override { blows.push_back({direction, force}); }
    std::vector<Blow> blows;
};
HC_REGISTER_TYPE(BlowSpy, engine::Behaviour)

namespace {

// A mask with all bits set but bit 9. Each weapon these tests build gets it, whether as hitLayer
// or as shootableLayer.
constexpr int kEverythingButTheCat = ~(1 << 9);

class WeaponsTest : public ::testing::Test {
protected:
    // Fixtures built on this one call it first, because they place their targets and weapons by
    // `view`, which is null until the camera is found here.
    void SetUp() override {
        house.Load();
        // Out on the floor, away from her route, looking along -x.
        house.PutCat({15, 0.5f, 15}, -90);
        sandbox.Step(2);
        view = SceneObject::Find("Cat/Camera")->transform();
    }

    // A still target box `distance` along the view.
    BlowSpy* Target(float distance) {
        SceneObject* o = sandbox.Create("Target");
        // The spot is worked out once, from where the view points at the time of the call. A test
        // that wants another pitch must turn the view first.
        o->transform()->SetPosition(view->position() + view->forward() * distance);
        // Half of 0.4 lies in front of the centre, so with a level view a target at 1.2 shows its
        // near face at 1.0.
        o->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        return o->AddComponent<BlowSpy>();
    }

    template <class T>
    T* Hand() {
        auto* hit = sandbox.CreateWith<T>("Weapon");
        // Mask and sound go in before the step, so the weapon has them when that frame runs.
        hit->hitLayer = kEverythingButTheCat;
        hit->hitSound = sandbox.engine().assets().Load<engine::AudioClip>("clips/weapon_bat_hit");
        sandbox.Step(1);
        return hit;
    }

    // Compares clips by pointer and wants a PlayOneShot record, so other sounds caught by the
    // probe do not count.
    static bool Played(const RecordProbe<KvSoundManagerEvent>& sounds, const engine::AudioClip* clip) {
        for (const KvSoundManagerEvent& e : sounds.records)
            if (e.Event == KvSoundManagerEvents::PlayOneShot && e.Clip.get() == clip) return true;
        return false;
    }

    // Must stay declared above `house`, whose initializer takes it: members are built in order of
    // declaration and destroyed in reverse.
    engine::test::Sandbox sandbox;
    grannyscene::House house{sandbox};
    engine::Transform* view = nullptr;
};

struct ReachCase {
    float distance;
    bool reached;
};

class BatReach : public WeaponsTest, public ::testing::WithParamInterface<ReachCase> {};

// Reach is the sweep's length plus its radius; the push runs along the floor whatever the pitch.
TEST_P(BatReach, PushesAPropWithinReachAlongTheFlattenedView) {
    auto* bat = Hand<BatHit>();
    // Pitched before the target is placed, so the box lies on the tilted line while the push is
    // still expected to have no y part.
    view->SetLocalEulerAngles({10, 0, 0});
    BlowSpy* prop = Target(GetParam().distance);
    RecordProbe<KvSoundManagerEvent> sounds;
    bat->Hit();
    // An assert rather than an expect, since the lines below read blows[0]. The case out of reach
    // must also be silent, which the next line checks.
    ASSERT_EQ(prop->blows.size(), GetParam().reached ? 1u : 0u);
    EXPECT_EQ(Played(sounds, bat->hitSound.get()), GetParam().reached);
    if (!GetParam().reached) return;
    EXPECT_EQ(prop->blows[0].force, 5.0f);
    EXPECT_EQ(prop->blows[0].direction.y, 0.0f);
    // A push flattened from a 10 degree pitch gives a dot product of cos 10, about 0.985, so 0.95
    // leaves room for the tilt but not for a wrong heading.
    EXPECT_GT(Vector3::Dot(prop->blows[0].direction.normalized(), view->forward()), 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Distances, BatReach,
                         ::testing::Values(ReachCase{1.2f, true}, ReachCase{2.0f, false}));

// `force` is the product after the multiplier: 800 stands for 200 times 4, and 400 for 100 times
// 4.
struct GrannyForceCase {
    const char* weapon;
    float force;
};

class HandOnGranny : public WeaponsTest, public ::testing::WithParamInterface<GrannyForceCase> {};

// Her hit colliders carry no IAttackable here: the blow knocks her down and pushes her body four
// times its granny force along the view.
TEST_P(HandOnGranny, KnocksHerDownWithFourTimesItsForce) {
    // The casts give both branches one type, which the conditional needs. Any name other than
    // "Taser" yields a bat.
    WeaponHit* hit = std::string(GetParam().weapon) == "Taser" ? static_cast<WeaponHit*>(Hand<TaserHit>())
                                                               : static_cast<WeaponHit*>(Hand<BatHit>());
    EXPECT_EQ(hit->hitForceOnGranny * WeaponHit::HitForceOnGrannyMultiplier, GetParam().force);
    // Stopped before her hips are measured, so that she does not walk away from the spot the cat
    // is placed against.
    house.agent->SetAgentToStop();
    sandbox.Step(1);
    const Vector3 hips = house.hips()->transform()->position();
    // One unit from her hips on the +z side and turned by 180, so the cat faces her along -z. That
    // is why the push is read as a negative z velocity below.
    house.PutCat(hips + Vector3{0, -0.5f, 1.0f}, 180);
    view->SetRotation(engine::Quaternion::LookRotation(Vector3{0, 0, -1}));
    RecordProbe<KvSoundManagerEvent> sounds;
    hit->Hit();
    // The blow gets one frame to show in her state and in the velocity of her body.
    sandbox.Step(1);
    EXPECT_EQ(house.state(), AiStateEnum::Falldown);
    EXPECT_FALSE(house.hips()->isKinematic()) << "limp";
    EXPECT_LT(house.hips()->velocity().z, -1.0f) << "pushed along the view";
    EXPECT_TRUE(Played(sounds, hit->hitSound.get()));
}

// The weapon string also becomes the end of the test's name, so it has to be unique and made of
// characters googletest accepts there.
INSTANTIATE_TEST_SUITE_P(Weapons, HandOnGranny,
                         ::testing::Values(GrannyForceCase{"Bat", 800.0f}, GrannyForceCase{"Taser", 400.0f}),
                         [](const auto& info) { return std::string(info.param.weapon); });

class GloveTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        SceneObject* glove = sandbox.Create("Glove");
        lying = glove->transform()->gameObject();
        SceneObject* worn = sandbox.Create("Worn", glove->transform());
        mesh = worn->AddComponent<engine::SkinnedMesh>();
        // The single shape gets index 0, the one the tests read the punch's progress from.
        mesh->SetBlendShapes({"Punch"});
        punchHit = glove->AddComponent<PunchHit>();
        punchHit->hitLayer = kEverythingButTheCat;
        punch = glove->AddComponent<PunchAnimation>();
        // The animation is handed the mesh but no reference to the hit; the two are tied here just
        // by sitting on the same object.
        punch->skinnedMesh = mesh;
        sandbox.Step(1);
    }

    SceneObject* lying = nullptr;
    engine::SkinnedMesh* mesh = nullptr;
    PunchHit* punchHit = nullptr;
    PunchAnimation* punch = nullptr;
};

// Samples fall at 0.4, 0.55 and 1.15 seconds after the press: before the hit, just after it, and
// once the glove is back at rest.
TEST_F(GloveTest, TheHitLandsAtThePeakOfThePunchHalfASecondAfterThePress) {
    BlowSpy* prop = Target(1.2f);
    punch->HitAnimate();
    sandbox.StepSeconds(0.4f);
    EXPECT_TRUE(prop->blows.empty()) << "still punching out";
    EXPECT_GT(mesh->GetBlendShapeWeight(0), 0.0f);
    sandbox.StepSeconds(0.15f);
    ASSERT_EQ(prop->blows.size(), 1u);
    // The sample comes about 0.05 seconds after the half-second peak, when the weight may already
    // be falling, so anything from 48 to 72 passes.
    EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 60.0f, 12.0f) << "at the peak";
    sandbox.StepSeconds(0.6f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f) << "back at rest";
}

// A new punch while the last one returns: only the new punch-out writes the shape, so it is not
// dragged back towards rest while it swells.
TEST_F(GloveTest, ASecondPunchStopsTheReturnOfTheFirst) {
    punch->HitAnimate();
    // 0.7 seconds lies between the peak at 0.5 and the rest seen by 1.15, so the return is under
    // way.
    sandbox.StepSeconds(0.7f);
    ASSERT_GT(mesh->GetBlendShapeWeight(0), 0.0f) << "returning";
    punch->HitAnimate();
    // Kill returns how many tweens it ended, which makes it the counter here. A return left
    // running beside the new punch would make it 2.
    EXPECT_EQ(engine::Tween::Kill(mesh), 1) << "one tween on the blend shape";
}

class GunTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        SceneObject* gunObject = sandbox.Create("Gun");
        gunObject->transform()->SetPosition(view->position() + view->right() * 0.2f);
        SceneObject* spawn = sandbox.Create("Spawn", gunObject->transform());
        // The gun object is not turned to match the view, so this offset runs along world z, to
        // the side of the line of sight and not down it.
        spawn->transform()->SetLocalPosition({0, 0, 0.3f});
        gun = gunObject->AddComponent<GunShoot>();
        gun->shootableLayer = kEverythingButTheCat;
        gun->bullet = sandbox.engine().assets().Load<engine::Template>("templates/weapons/Bullet");
        gun->bulletContainer = spawn->transform();
        gun->shootSound = sandbox.engine().assets().Load<engine::AudioClip>("clips/weapon_gun_shot");
        sandbox.Step(1);
        // Failing here ends the test before its body, where counts of 9 and 10 rely on a full
        // pool.
        ASSERT_EQ(gun->pool().size(), 10) << "the pool is made up front";
    }
    GunShoot* gun = nullptr;
};

TEST_F(GunTest, AimedAtTheSkyItDoesNothing) {
    view->SetRotation(engine::Quaternion::LookRotation(Vector3::up()));
    RecordProbe<KvSoundManagerEvent> sounds;
    gun->Shoot();
    // A shot takes one bullet out of the pool, so ten still available means none was fired.
    EXPECT_EQ(gun->pool().available(), 10) << "no bullet";
    EXPECT_FALSE(Played(sounds, gun->shootSound.get()));
}

TEST_F(GunTest, ABulletFliesTwentyUnitsInTwoSecondsAndPushesTheBoxAlongItsFlight) {
    BlowSpy* box = Target(20.0f);
    RecordProbe<KvSoundManagerEvent> sounds;
    gun->Shoot();
    EXPECT_TRUE(Played(sounds, gun->shootSound.get()));
    EXPECT_EQ(gun->pool().available(), 9);
    // At 20 units in 2 seconds the bullet covers about 18 by now, short of the box's near face at
    // 19.8. The next 0.3 seconds take it past that.
    sandbox.StepSeconds(1.8f);
    EXPECT_TRUE(box->blows.empty()) << "still in flight";
    sandbox.StepSeconds(0.3f);
    ASSERT_EQ(box->blows.size(), 1u);
    EXPECT_EQ(box->blows[0].force, 5.0f);
    // The bullet starts slightly beside the view, so its path is not quite parallel to it; 0.99
    // allows for that small angle.
    EXPECT_GT(Vector3::Dot(box->blows[0].direction, view->forward()), 0.99f);
    EXPECT_EQ(gun->pool().available(), 10) << "back in the pool";
}

}  // namespace
