/*
 * Drives the granny's voice, her whisper and the run alert through static event calls and watches
 * the outcome from outside. Voice lines are seen as sound manager events, which LineClock stamps
 * with real time, and the fixture counts those that fall within a stretch of stepping. The gaps
 * between lines vary, so the tests check ranges and use windows longer than the longest gap
 * instead of expecting a line at a given moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/time/KvGlobalTimeManagerEvent.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "support/Sandbox.h"
#include "world/granny/GrannyRunAlertUI.h"
#include "world/granny/GrannyRunAlertUIEvent.h"
#include "world/granny/GrannySounds.h"
#include "world/granny/GrannySoundsEvent.h"
#include "world/player/PlayerSleepEvent.h"
#include "world/player/RecordProbe.h"

namespace {

// Keeps the real time of every voice line played while it lives.
class LineClock : public Korvane::Tools::Events::IKvEventListener<KvSoundManagerEvent> {
public:
    // The event manager is given this object's address, so the destructor has to withdraw it
    // before the object goes.
    LineClock() { Korvane::Tools::Events::KvEventManager::AddListener<KvSoundManagerEvent>(this); }
    ~LineClock() override {
        Korvane::Tools::Events::KvEventManager::RemoveListener<KvSoundManagerEvent>(this);
    }
    void OnKvEvent(KvSoundManagerEvent e) override {
        // Other sound events are ignored; voice lines are the ones sent as PlayOneShotRandom.
        if (e.Event == KvSoundManagerEvents::PlayOneShotRandom)
            times.push_back(engine::Time::realtimeSinceStartup());
    }
    std::vector<float> times;
};

class GrannySoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip = std::make_unique<engine::AudioClip>();
        clip->length = 2.0f;
        engine::SceneObject* whisper = sandbox.Create("Whisper");
        auto* source = whisper->AddComponent<engine::AudioSource>();
        source->clip = clip.get();
        // The clip is 2 s long, so without looping the whisper could end by itself and the checks
        // on IsPlaying would depend on timing.
        source->loop = true;
        auto* kv = whisper->AddComponent<KvAudioSource>();
        kv->audioSource = source;
        sounds = sandbox.CreateWith<GrannySounds>("Granny");
        sounds->whisperSource = kv;
    }
    // Counts only the lines heard within this call, stepping 0.05 s at a time so that long waits
    // need fewer frames.
    size_t LinesDuring(float seconds) {
        const size_t before = clock.times.size();
        sandbox.StepSeconds(seconds, 0.05f);
        return clock.times.size() - before;
    }

    engine::test::Sandbox sandbox;
    std::unique_ptr<engine::AudioClip> clip;
    GrannySounds* sounds = nullptr;
    // Declared after the sandbox, so it starts listening once the sandbox exists and stops before
    // the sandbox is torn down.
    LineClock clock;
};

}  // namespace

TEST_F(GrannySoundsTest, LinesComeEveryThreeToNineteenWholeSecondsOfRealTimeAlsoInSlowMotion) {
    // If the gaps ran on scaled time, a wait of 19 s would take 38 real seconds at this scale and
    // break the upper bound below.
    engine::Time::SetTimeScale(0.5f);
    sandbox.StepSeconds(200.0f, 0.05f);
    // The scale is global, so it is put back before the ASSERT, which may leave the test early.
    engine::Time::SetTimeScale(1.0f);
    // Even at the longest gap of 19 s, 200 s hold ten lines.
    ASSERT_GE(clock.times.size(), 10u);
    for (size_t i = 1; i < clock.times.size(); ++i) {
        const float gap = clock.times[i] - clock.times[i - 1];
        SCOPED_TRACE(gap);
        // A line can come only on a step, so a gap may be off by one step of 0.05 s; 0.06 adds a
        // little for rounding. A gap of 7.04 passes as 7, while 7.2 fails the whole-second check.
        EXPECT_GE(gap, 3.0f - 0.06f);
        EXPECT_LE(gap, 19.0f + 0.06f);
        EXPECT_NEAR(gap, std::round(gap), 0.06f);
    }
}

TEST_F(GrannySoundsTest, SheIsSilentWhileDownAfterTheKnockOutAndWhileTimeIsStopped) {
    struct Case {
        const char* what;
        void (*silence)();
    };
    const Case cases[] = {
        {"down", [] { GrannySoundsEvent::StopDialogues(); }},
        {"knock-out", [] { PlayerSleepEvent::Sleep(false, false, "Level 1", true); }},
        {"time stopped", [] { KvGlobalTimeManagerEvent::StopTime(); }},
    };
    sandbox.Step(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.silence();
        // Sixty seconds is more than three times the longest gap, so silence here is not luck.
        EXPECT_EQ(0u, LinesDuring(60.0f));
        // Enough to end each of the three silences. In the last case time is still stopped, and
        // the lines return all the same.
        GrannySoundsEvent::ResumeDialogues();
        EXPECT_GT(LinesDuring(40.0f), 0u);
    }
}

TEST_F(GrannySoundsTest, ResumingTimeHidesAndShowsTheWhisperAndRestartsTheLinesEvenAfterAFall) {
    sandbox.Step(1);
    GrannySoundsEvent::StopDialogues();
    KvGlobalTimeManagerEvent::StopTime();
    EXPECT_FALSE(sounds->whisperSource->gameObject()->activeSelf());
    EXPECT_EQ(0u, LinesDuring(30.0f));
    // Nothing has undone StopDialogues, so the lines that follow are due to this call alone. The
    // 20 s window is just over the longest gap of 19 s.
    KvGlobalTimeManagerEvent::DoRealTime();
    EXPECT_TRUE(sounds->whisperSource->gameObject()->activeSelf());
    EXPECT_GT(LinesDuring(20.0f), 0u);
    // Other time requests leave her voice alone.
    KvGlobalTimeManagerEvent::DoFastMotion(1.0f);
    EXPECT_TRUE(sounds->whisperSource->gameObject()->activeSelf());
}

TEST_F(GrannySoundsTest, TheWhisperStartsAndStopsOnRequest) {
    sandbox.Step(1);
    KvAudioSource* whisper = sounds->whisperSource.get();
    GrannySoundsEvent::StartWhispering();
    EXPECT_TRUE(whisper->IsPlaying());
    GrannySoundsEvent::StartWhispering();
    EXPECT_TRUE(whisper->IsPlaying());
    GrannySoundsEvent::StopWhispering();
    EXPECT_FALSE(whisper->IsPlaying());
}

TEST_F(GrannySoundsTest, DisablingSilencesHerUntilEnabledAgain) {
    sandbox.Step(1);
    sounds->SetEnabled(false);
    // While she is disabled the resume request must not start the lines again.
    GrannySoundsEvent::ResumeDialogues();
    EXPECT_EQ(0u, LinesDuring(40.0f));
}

TEST(GrannyRunAlertUITest, ShowingPlaysTheWarningEachTimeAndHidingPlaysNothing) {
    engine::test::Sandbox sandbox;
    engine::AudioClip warning;
    auto* ui = sandbox.CreateWith<GrannyRunAlertUI>("Hud");
    // The shown object is a child, so hiding it leaves the component on its parent active and able
    // to hear the next request.
    engine::SceneObject* run = sandbox.Create("Run", ui->transform());
    run->SetActive(false);
    ui->runObject = run;
    ui->sound = &warning;
    RecordProbe<KvSoundManagerEvent> sounds;
    GrannyRunAlertUIEvent::SetActive(false);
    EXPECT_FALSE(run->activeSelf());
    EXPECT_EQ(0, sounds.Count(KvSoundManagerEvents::PlayOneShot));
    GrannyRunAlertUIEvent::SetActive(true);
    // Repeated while the alert is already visible, and it still counts as a second warning.
    GrannyRunAlertUIEvent::SetActive(true);
    EXPECT_TRUE(run->activeSelf());
    ASSERT_EQ(2, sounds.Count(KvSoundManagerEvents::PlayOneShot));
    EXPECT_EQ(&warning, sounds.records.back().Clip.get());
    // A disabled component no longer hears requests, so the hide call below leaves the object
    // visible.
    ui->SetEnabled(false);
    GrannyRunAlertUIEvent::SetActive(false);
    EXPECT_TRUE(run->activeSelf());
}
