// The cat's own sounds: the walk loop follows input and footing, the actions and the first sleep
// play their one-shots, and the walk source goes quiet while time is stopped.
#include <gtest/gtest.h>

#include <vector>

#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"
#include "tests/world/player/RecordProbe.h"
#include "tests/world/player/SleepHouse.h"
#include "world/player/PlayerInteractionsEvent.h"
#include "world/player/PlayerMovementEvent.h"
#include "world/player/PlayerSleepEvent.h"
#include "world/player/PlayerSounds.h"

namespace {

using engine::SceneObject;

// Opens the shipped play scene and keeps the cat's sound component and state machine at hand. The
// probe is a member, so it is already listening when SetUp loads the house.
class SleepPlayerSoundsTest : public sleep_test::SleepHouse {
protected:
    void SetUp() override {
        SleepHouse::SetUp();
        OpenHouse();
        SceneObject* cat = SceneObject::Find("Cat");
        sounds = cat->GetComponent<PlayerSounds>();
        animator = cat->GetComponent<engine::Animator>();
        // A fatal assertion in SetUp makes gtest skip the test body, so the tests use these
        // pointers without checking them again.
        ASSERT_NE(sounds, nullptr);
        ASSERT_NE(sounds->walkSource, nullptr);
        ASSERT_NE(animator, nullptr);
    }
    bool Walking() const { return sounds->walkSource->IsPlaying(); }
    // One movement report with the footing set on the cat's state machine.
    void Report(float h, float v, bool grounded, bool climbing) {
        // The movement record carries no climbing flag, so both flags go onto the animator before
        // the record is raised. Listeners run inside the call, which lets a test read Walking()
        // straight after Report.
        animator->SetBool("IsGrounded", grounded);
        animator->SetBool("IsClimbing", climbing);
        PlayerMovementEvent::UpdateMovement(h, v, grounded);
    }

    PlayerSounds* sounds = nullptr;
    engine::Animator* animator = nullptr;
    RecordProbe<KvSoundManagerEvent> played;
};

// Walks a table of input and footing, then checks that losing control stops a loop that is already
// playing. The input lengths are about 0.71 for the first row and 0.07 for the second, which is
// too small to count as walking.
TEST_F(SleepPlayerSoundsTest, TheWalkLoopFollowsInputAndFooting) {
    struct Case {
        const char* name;
        float h, v;
        bool grounded, climbing;
        bool walking;
    };
    for (const Case& c : {Case{"walking", 0.5f, 0.5f, true, false, true},
                          Case{"a touch of input (length 0.07)", 0.05f, 0.05f, true, false, false},
                          Case{"off a ledge", 0.0f, 1.0f, false, false, false},
                          Case{"climbing", 0.0f, 1.0f, false, true, true}}) {
        SCOPED_TRACE(c.name);
        // Each row starts from silence, so a true result means this report started the loop and
        // nothing is carried over from the row before.
        sounds->walkSource->Stop();
        Report(c.h, c.v, c.grounded, c.climbing);
        EXPECT_EQ(Walking(), c.walking);
    }
    // The last row leaves the loop silent, so it is started again to give the loss of control
    // something to stop.
    Report(0.0f, 1.0f, true, false);
    ASSERT_TRUE(Walking());
    PlayerMovementEvent::SetControllable(false);
    EXPECT_FALSE(Walking()) << "control off stops the loop";
}

TEST_F(SleepPlayerSoundsTest, ActionsAndTheFirstSleepArePlayed) {
    PlayerInteractionsEvent::Attack();
    PlayerInteractionsEvent::PickStart(nullptr);
    PlayerInteractionsEvent::Drop();
    PlayerInteractionsEvent::Throw();
    PlayerSleepEvent::Sleep(false, false, "Level 1", true);
    sandbox.StepSeconds(0.5f);
    PlayerSleepEvent::Sleep(false, false, "Level 1", true);  // one meow for one sleep
    std::vector<const engine::AudioClip*> oneShots;
    for (const KvSoundManagerEvent& r : played.records)
        if (r.Event == KvSoundManagerEvents::PlayOneShot) oneShots.push_back(r.Clip.get());
    // Compares clip addresses in the order they were raised: six calls give five clips, because
    // the second sleep adds none.
    EXPECT_EQ(oneShots, (std::vector<const engine::AudioClip*>{
                            ClipsContainer::CatAttack(), ClipsContainer::CarPick(), ClipsContainer::CatDrop(),
                            ClipsContainer::CatThrow(), ClipsContainer::CatSpeak()}));
}

// Looks at the active flag of the source's own object, which has to go off when time stops and
// come back on when real time resumes, both within the call and without a frame between.
TEST_F(SleepPlayerSoundsTest, TheWalkSourceIsHiddenWhileTimeIsStopped) {
    KvGlobalTimeManagerEvent::StopTime();
    EXPECT_FALSE(sounds->walkSource->gameObject()->activeSelf());
    KvGlobalTimeManagerEvent::DoRealTime();
    EXPECT_TRUE(sounds->walkSource->gameObject()->activeSelf());
}

}  // namespace
