/*
 * Plays through the household props of the real "Level 1" scene: television and remote, darts and
 * board, basketball hoop, and the closet and bed that end a visit. Objects are looked up by their
 * scene path, so renaming or moving one in the level breaks these tests. Presses and most dart
 * hits are direct handler calls, while a thrown dart and the ball go through the physics
 * simulation. Timed behaviour is checked by stepping to just before and just after the expected
 * moment, and results are read from component state or from recorded events.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/GameManager.h"
#include "tests/world/player/RecordProbe.h"
#include "tests/world/props/PropFixture.h"
#include "world/player/PlayerSleep.h"
#include "world/player/PlayerSleepEvent.h"
#include "world/props/BasketBall.h"
#include "world/props/Dart.h"
#include "world/props/DartBoard.h"
#include "world/props/ItemPhysics.h"
#include "world/props/SleepInteractable.h"
#include "world/props/TvRemoteButton.h"
#include "world/props/TvScreen.h"
#include "world/props/TvScreenEvent.h"

namespace {

// The shipped house, with the household props as a player finds them.
class HouseholdTest : public PropFixture {
protected:
    // The scene is loaded at once and stepped twice, so its components have had their first frames
    // before a test touches them.
    void SetUp() override {
        sandbox.engine().scenes().LoadNow("Level 1");
        sandbox.Step(2);
    }

    // Finds a component by scene path. A missing object or component records a failure naming the
    // path and yields null, since a function that returns a value cannot use the fatal ASSERT
    // macros; a caller that dereferences the result relies on the path being right.
    template <class T>
    T* At(const std::string& path) {
        engine::SceneObject* obj = engine::SceneObject::Find(path);
        EXPECT_NE(obj, nullptr) << path;
        T* found = obj ? obj->GetComponent<T>() : nullptr;
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // The dart `i` touching the board at the board's centre.
    void HitBoard(int i) {
        auto* dart = At<Dart>("Household/Dart" + std::to_string(i));
        board()->OnCollisionEnter(ContactWith(*dart, 1.0f, board()->transform()->position()));
    }
    DartBoard* board() { return At<DartBoard>("Household/DartBoard"); }
    engine::Collider* boardCollider() { return board()->GetComponent<engine::Collider>(); }
    // A stuck dart needs both: its collision handling switched off and its body kinematic, so that
    // neither contacts nor forces move it.
    bool Frozen(int i) {
        return !At<ItemPhysics>("Household/Dart" + std::to_string(i))->CheckCollisions() &&
               At<engine::RigidBody>("Household/Dart" + std::to_string(i))->isKinematic();
    }
};

TEST_F(HouseholdTest, TheRemoteSwitchesTheTelevisionOnAtARandomChannelStepsAndSwitchesOff) {
    RecordProbe<TvScreenEvent> tv;
    auto* screen = At<TvScreen>("Household/Television");
    auto* power = At<TvRemotePowerButton>("Household/Remote/PowerButton");
    auto* channel = At<TvRemoteChannelButton>("Household/Remote/ChannelButton");
    ASSERT_TRUE(screen->videoPlayer);
    engine::SceneObject* picture = screen->videoPlayer->gameObject();

    channel->OnInteract();
    // Waits out the button's press, since a button's collider is off while it is down.
    sandbox.StepSeconds(0.5f);
    EXPECT_EQ(tv.Count(TvScreenEvents::CurrentChannelNumber), 0) << "a channel press on a dark screen does nothing";

    power->OnInteract();
    ASSERT_TRUE(screen->isPowerOn());
    EXPECT_TRUE(picture->activeSelf());
    ASSERT_EQ(tv.Count(TvScreenEvents::CurrentChannelNumber), 1);
    const int first = tv.records.back().ChannelNumber;
    // The starting channel is random, so the test checks the range 0 to 3 and derives the next
    // channel from whatever came up.
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 4);
    EXPECT_FALSE(power->GetComponent<engine::Collider>()->enabled()) << "the button is down";
    sandbox.StepSeconds(0.5f);
    EXPECT_TRUE(power->GetComponent<engine::Collider>()->enabled()) << "and back up after its press";

    channel->OnInteract();
    // From channel 3 the next is (3 + 1) % 4 = 0.
    EXPECT_EQ(tv.records.back().ChannelNumber, (first + 1) % 4) << "channels wrap round";
    EXPECT_EQ(screen->currentChannel(), tv.records.back().ChannelNumber);

    sandbox.StepSeconds(0.5f);
    const size_t before = tv.records.size();
    power->OnInteract();
    EXPECT_FALSE(screen->isPowerOn());
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(tv.Count(TvScreenEvents::CurrentChannelNumber), 2) << "switching off announces no channel";
    TvScreenEvent::SetPowerOff();
    EXPECT_FALSE(screen->isPowerOn()) << "a power-off request while off does nothing";
    // The power press and the explicit request together add two records, so the ignored request
    // sets off no further ones.
    EXPECT_EQ(tv.records.size(), before + 2);
}

TEST_F(HouseholdTest, TheDartBoardCountsEachDartOnceAndPushesThemOffAfterTheThird) {
    HitBoard(0);
    // The same dart touching again must not count, or two darts could reach the three that start
    // the reset.
    HitBoard(0);
    EXPECT_EQ(board()->savedDartCount(), 1u);
    EXPECT_TRUE(Frozen(0)) << "a stuck dart stays where it hit";
    HitBoard(1);
    HitBoard(2);
    // 1.9 s after the third dart all three are still held; the next 0.2 s passes the two-second
    // mark.
    sandbox.StepSeconds(1.9f);
    EXPECT_EQ(board()->savedDartCount(), 3u) << "the reset waits two seconds";
    sandbox.StepSeconds(0.2f);
    EXPECT_EQ(board()->savedDartCount(), 0u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(At<ItemPhysics>("Household/Dart" + std::to_string(i))->CheckCollisions()) << i;
    EXPECT_FALSE(boardCollider()->enabled()) << "nothing sticks while the darts fall";
    // The board's collider stays off for a while after the darts are released, as they would
    // otherwise stick again at once. By now about 2.2 s have passed since the release.
    sandbox.StepSeconds(2.1f);
    EXPECT_TRUE(boardCollider()->enabled());
}

TEST_F(HouseholdTest, AFourthDartBeforeTheResetStartsTheWaitAgain) {
    for (int i = 0; i < 3; ++i) HitBoard(i);
    sandbox.StepSeconds(1.5f);
    HitBoard(3);
    // This is 2.5 s after the third dart but 1.0 s after the fourth, so four darts still held
    // proves that the wait was restarted. The next 1.1 s brings it to 2.1 s and the board clears.
    sandbox.StepSeconds(1.0f);
    EXPECT_EQ(board()->savedDartCount(), 4u);
    sandbox.StepSeconds(1.1f);
    EXPECT_EQ(board()->savedDartCount(), 0u);
}

TEST_F(HouseholdTest, AThrownDartSticksInTheBoard) {
    auto* dart = At<ItemPhysics>("Household/Dart0");
    engine::Vector3 target = board()->transform()->position();
    dart->transform()->SetPosition(target + engine::Vector3(0, 0, -1.0f));
    dart->transform()->SetRotation(engine::Quaternion::identity());
    // The dart starts one unit in front of the board and flies at 8 * 1 = 8 units a second, so it
    // arrives after about an eighth of a second, well inside the 120 steps allowed.
    dart->ApplyForce({0, 0, 1}, 8.0f, 1.0f);
    ASSERT_TRUE(sandbox.StepUntil([&] { return board()->savedDartCount() == 1; }, 120));
    const engine::Vector3 stuck = dart->transform()->position();
    sandbox.StepSeconds(1.0f);
    EXPECT_LT(engine::Vector3::Distance(stuck, dart->transform()->position()), 0.01f);
    // The dart stops where it touches the board and not at the board's centre, hence the loose
    // tolerance in depth.
    EXPECT_NEAR(stuck.z, target.z, 0.3f);
}

TEST_F(HouseholdTest, ADartPopsABalloonItTouches) {
    engine::SceneObject* balloon = engine::SceneObject::Find("Props/Balloon");
    ASSERT_NE(balloon, nullptr);
    auto* dart = At<Dart>("Household/Dart1");
    // The impulse is zero: touching is enough, however soft the contact.
    dart->OnCollisionEnter(ContactWith(*balloon->transform(), 0.0f));
    EXPECT_FALSE(balloon->activeSelf());
}

TEST_F(HouseholdTest, TheHoopCheersOnlyForABallComingDownThroughTheRim) {
    RecordProbe<KvSoundManagerEvent> sounds;
    auto* ball = At<BasketBall>("Household/Basketball");
    auto* physics = ball->GetComponent<ItemPhysics>();
    engine::Vector3 rim = engine::SceneObject::Find("Household/Hoop/RimPoint")->transform()->position();
    auto shots = [&] { return sounds.Count(KvSoundManagerEvents::PlayOneShot); };

    ball->transform()->SetPosition(rim + engine::Vector3(0, -0.6f, 0));
    // Launched at 4 units a second from 0.6 below, the ball rises about 0.7 under ordinary gravity
    // in 0.25 s, so it has passed the rim on the way up when the count is checked.
    physics->ApplyForce({0, 1, 0}, 4.0f, 1.0f);
    sandbox.StepSeconds(0.25f);
    EXPECT_EQ(shots(), 0) << "from below is no basket";

    ball->transform()->SetPosition(rim + engine::Vector3(0, 0.5f, 0));
    // Clears what is left of the upward throw, so the ball simply drops from half a unit above the
    // rim.
    physics->GetComponent<engine::RigidBody>()->SetVelocity(engine::Vector3::zero());
    sandbox.StepSeconds(0.6f);
    EXPECT_EQ(shots(), 1);
    // The celebration effect is attached under the rim point, so it is looked for among that
    // object's children.
    EXPECT_NE(engine::SceneObject::Find("Household/Hoop/RimPoint")->GetComponentInChildren<engine::ParticleSystem>(),
              nullptr);
}

TEST_F(HouseholdTest, TheClosetAndTheBedFillTheirRingThenEndTheVisitOnce) {
    sandbox.CreateWith<GameManager>("GameManager");
    // The props' records are under test, not the load that the knock-out makes of them.
    engine::SceneObject::Find("Cat")->GetComponent<PlayerSleep>()->SetEnabled(false);
    struct Case {
        const char* prop;
        const char* ring;
        const char* scene;
    };
    for (const Case& c : {Case{"Household/ClosetDoors", "HouseholdHud/ClosetRing", "DressUp"},
                          Case{"Household/Blanket", "HouseholdHud/BedRing", "Level 1"}}) {
        SCOPED_TRACE(c.prop);
        // A new probe for each prop, so the count of one record below covers this prop alone.
        RecordProbe<PlayerSleepEvent> sleep;
        auto* prop = At<SleepInteractable>(c.prop);
        auto* ring = At<engine::Image>(c.ring);
        EXPECT_EQ(ring->fillAmount(), 0.0f);
        prop->OnInteract();
        EXPECT_FALSE(prop->GetComponent<engine::Collider>()->enabled()) << "it cannot be used twice";
        // Halfway through the fill nothing may have been raised yet. The record has to come
        // between 0.75 s and 1.55 s after the interaction.
        sandbox.StepSeconds(0.75f);
        EXPECT_GT(ring->fillAmount(), 0.3f);
        EXPECT_TRUE(sleep.records.empty());
        sandbox.StepSeconds(0.8f);
        ASSERT_EQ(sleep.records.size(), 1u);
        EXPECT_EQ(sleep.records[0].SceneToLoad, c.scene);
        EXPECT_TRUE(sleep.records[0].FromLoading);
        EXPECT_FALSE(sleep.records[0].ShowReviveButton);
    }
}

}  // namespace
