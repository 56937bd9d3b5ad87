/*
 * Drives the input module without a window, either by setting keys, buttons and deltas directly or
 * by playing a timed script, and reads the outcome through Input. What is fed in shows after the
 * next sandbox step, and down and up edges last for that one frame. The later tests check which
 * kind of device counts as last used.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {
class InputTest : public ::testing::Test {
protected:
    test::Sandbox sandbox;
    InputModule& input() { return sandbox.engine().Module<InputModule>(); }
};
}  // namespace

TEST_F(InputTest, KeysAndBindingsGiveEdgesForExactlyOneFrame) {
    // Fed before the step, both keys show their effects in the same frame: one through a button
    // binding, the other through an axis.
    input().SetKey("space", true);
    input().SetKey("w", true);
    sandbox.Step();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    sandbox.Step();
    EXPECT_TRUE(Input::GetButton("Jump"));
    EXPECT_FALSE(Input::GetButtonDown("Jump"));
    // The release edge and the end of the held state must arrive in the same frame.
    input().SetKey("space", false);
    sandbox.Step();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FALSE(Input::GetButton("Jump"));
}

TEST_F(InputTest, UnknownNamesReadAsNothing) {
    input().SetKey("space", true);
    sandbox.Step();
    EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
    EXPECT_FALSE(Input::GetButton("Nope"));
    EXPECT_FALSE(Input::GetButtonDown("Nope"));
}

TEST_F(InputTest, ScriptDrivesAxesTapsAndLookDeltas) {
    ScriptedInput script;
    // Times are seconds from the start of playback, and the look lasts 0.1 seconds from its start
    // at 0.2. The final axis event writes 0 because the axis would otherwise keep its 0.5.
    script.Axis(0.0, "Vertical", 0.5f)
        .Tap(0.1, "Interact")
        .Look(0.2, {10, -4}, 0.1)
        .Axis(0.5, "Vertical", 0.0f);
    input().Play(std::move(script));
    sandbox.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.5f) << "a virtual axis wins over the keys";
    int taps = 0;
    float lookX = 0.0f;
    // Runs past the last event at 0.5 seconds. Taps are counted over all frames, so a tap that is
    // missed or seen twice fails the check just as well.
    for (int i = 0; i < 30; ++i) {
        sandbox.Step();
        taps += Input::GetButtonDown("Interact") ? 1 : 0;
        EXPECT_FALSE(Input::GetButton("Interact") && !Input::GetButtonDown("Interact"))
            << "a tap lasts one frame";
        lookX += Input::GetAxis("Mouse X");
    }
    EXPECT_EQ(taps, 1);
    // Six frames of 10 px at 0.1 add up to 6. The tolerance allows one frame more or less, as
    // rounding of the frame times decides whether the frames at both ends count.
    EXPECT_NEAR(lookX, 6 * 10 * 0.1f, 1.01f) << "about six frames of 10 px at sensitivity 0.1";
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(input().scriptDone());
}

TEST_F(InputTest, ScriptFromJsonNamesTheBadEvent) {
    EXPECT_NO_THROW(ScriptedInput::FromJson(
        R"({"events": [{"at": 0, "tap": "Jump"}, {"at": 1, "pointer": [5, 6], "down": true}]})", "s.json"));
    try {
        // The message must hold both the file name and the event's index, so that a writer can
        // find the faulty entry in a long script.
        ScriptedInput::FromJson(R"({"events": [{"at": 0, "wiggle": 1}]})", "s.json");
        FAIL();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("s.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("events[0]"), std::string::npos);
    }
}

// The HUD switches between the touch layout and the keyboard one on what the player last used.
TEST_F(InputTest, TheLastSourceFollowsWhatThePlayerUsed) {
    EXPECT_EQ(Input::lastSource(), InputSource::Touch) << "a phone's screen until told otherwise";
    struct Case {
        const char* name;
        void (*use)(InputModule&);
        InputSource expected;
    } cases[] = {
        {"key", [](InputModule& m) { m.SetKey("w", true); }, InputSource::KeyboardMouse},
        {"touch", [](InputModule& m) { m.SetMouseButton(0, true, InputSource::Touch); }, InputSource::Touch},
        {"mouse move",
         [](InputModule& m) {
             m.AddMouseDelta({3, 0});
         },
         InputSource::KeyboardMouse},
        {"controller", [](InputModule& m) { m.UseSource(InputSource::Controller); }, InputSource::Controller},
        {"mouse click", [](InputModule& m) { m.SetMouseButton(1, true); }, InputSource::KeyboardMouse},
        {"finger drag",
         [](InputModule& m) {
             m.AddMouseDelta({0, 5}, InputSource::Touch);
         },
         InputSource::Touch},
    };
    // The order of the cases matters: each one expects a source different from the one before it,
    // so a call that changes nothing is noticed.
    for (const Case& c : cases) {
        c.use(input());
        sandbox.Step();
        EXPECT_EQ(Input::lastSource(), c.expected) << c.name;
    }
    // Letting go, a still mouse and the virtual names written by widgets or a pad change nothing.
    input().SetKey("w", false);
    // Names no source, as a mouse click would, but a release must not count as use. The finger
    // drag above therefore stays the last source.
    input().SetMouseButton(0, false);
    input().AddMouseDelta({0, 0});
    input().SetVirtualAxis("Vertical", 1.0f);
    input().SetVirtualButton("Jump", true);
    sandbox.Step();
    EXPECT_EQ(Input::lastSource(), InputSource::Touch);
}

TEST_F(InputTest, AScriptedPointerIsATouchAndAScriptedLookTheMouse) {
    ScriptedInput script;
    // The look is over at 0.05 and the touch lasts from 0.2 to 0.25, so the first step sees only
    // the mouse and the 0.3 seconds after it cover the whole touch.
    script.Look(0.0, {4, 0}, 0.05).Pointer(0.2, {100, 100}, true).Pointer(0.25, {100, 100}, false);
    input().Play(std::move(script));
    sandbox.Step();
    EXPECT_EQ(Input::lastSource(), InputSource::KeyboardMouse);
    sandbox.StepSeconds(0.3f);
    EXPECT_EQ(Input::lastSource(), InputSource::Touch);
}
