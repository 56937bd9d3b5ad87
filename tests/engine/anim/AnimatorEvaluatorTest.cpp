/*
 * Drives AnimatorEvaluator through small controllers written as JSON and checks which states it
 * enters, which clip events fire and how far time has moved. A test builds a Runner, sets
 * parameters or calls Play on its evaluator, then steps it by chosen amounts. Parameters take
 * effect in the next step, while Play and CrossFade act at once and have their state changes
 * reported by the next step. Runner gathers the reports of all steps, so a test can check the
 * whole history as well as the present state. Many steps are binary fractions such as 0.125, which
 * add up without rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorEvaluator.h"

namespace engine {
namespace {

// States and parameters are addressed by hash in the evaluator's calls; this keeps the names
// readable in the tests.
int H(const char* name) {
    return AnimatorController::StringToHash(name);
}

std::shared_ptr<const AnimatorController> Make(const std::string& json) {
    std::string error;
    auto c = AnimatorController::Parse(json, "test.json", error);
    // ASSERT works only in functions that return void, so a bad fixture is recorded with EXPECT,
    // along with the parser's message.
    EXPECT_TRUE(c) << error;
    return c;
}

// Steps an evaluator and keeps what each step reported.
struct Runner {
    explicit Runner(const std::string& json) : eval(Make(json)) {}
    AnimatorEvaluator eval;
    // Holds the last step only; the two lists below keep the full history.
    AnimatorStepReport report;
    std::vector<std::string> methods;  // every event so far, in order
    std::vector<std::string> entered;  // destination state of every change so far

    void Step(float dt) {
        // Cleared before each update so that the loops below copy only what this step reported.
        // Events left from an earlier step would be counted twice.
        report.Clear();
        eval.Update(dt, report);
        for (const auto& e : report.events) methods.push_back(e.event->method);
        for (const auto& c : report.stateChanges) {
            // A change carries only indices, so the name is looked up in the layer it happened on.
            // The list does not record the layer, so changes from all layers end up in one
            // sequence.
            entered.push_back(eval.controller().layers()[c.layer].states[c.to].name);
        }
    }
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    // Accepts a plain state name or a "Layer.State" path. During a cross-fade the current state is
    // still the one being left; the other is read with GetNextStateInfo.
    bool In(const char* state, int layer = 0) const { return eval.GetCurrentStateInfo(layer).IsName(state); }
    // Counted in clip lengths, not seconds, and it keeps growing over loops: 2.75 means two full
    // passes and three quarters of a third.
    float Time(int layer = 0) const { return eval.GetCurrentStateInfo(layer).normalizedTime; }
    int Count(const std::string& method) const {
        int n = 0;
        for (const auto& m : methods) n += m == method;
        return n;
    }
};

// Idle loops; the "Attack" trigger plays a one-shot slap that returns to Idle at its end.
const char* kSlap = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Other", "type": "trigger"}],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Slap", "length": 0.5, "events": [{"time": 0.25, "method": "Hit"}, {"time": 0.5, "method": "End"}]}
  ],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Slap", "conditions": [{"parameter": "Attack"}]}]},
    {"name": "Slap", "clip": "Slap", "transitions": [{"to": "Idle", "exitTime": 1}]}
  ]}]
})";

TEST(AnimatorEvaluator, TriggerIsConsumedOnceByTheTransitionThatTakesIt) {
    Runner r(kSlap);
    r.eval.SetTrigger(H("Attack"));
    r.eval.SetTrigger(H("Other"));  // used by no transition
    // GetBool also reads triggers, which is how the tests see whether one is still waiting.
    EXPECT_TRUE(r.eval.GetBool(H("Attack")));
    r.Step(0.125f);
    EXPECT_TRUE(r.In("Slap"));
    EXPECT_FALSE(r.eval.GetBool(H("Attack")));
    EXPECT_TRUE(r.eval.GetBool(H("Other")));  // stays set until something takes it
    // The first step already played 0.125 of the slap. These eight add a full second, enough for
    // the remaining 0.375 and the return to Idle, and for a second slap to show up if the trigger
    // had not been used up.
    r.Steps(8, 0.125f);
    EXPECT_TRUE(r.In("Idle"));
    EXPECT_EQ(r.Count("Hit"), 1);
    EXPECT_EQ(r.Count("End"), 1);
    EXPECT_EQ(r.entered, (std::vector<std::string>{"Slap", "Idle"}));

    // A trigger set during the slap waits and starts the next one once Idle is back.
    r.eval.SetTrigger(H("Attack"));
    r.Step(0.125f);
    EXPECT_TRUE(r.In("Slap"));
    r.eval.SetTrigger(H("Attack"));
    // Takes back the trigger before any step has seen it. Were it still set, Idle would start a
    // third slap within the next eight steps and Hit would count 3.
    r.eval.ResetTrigger(H("Attack"));
    r.Steps(8, 0.125f);
    EXPECT_TRUE(r.In("Idle"));
    EXPECT_EQ(r.Count("Hit"), 2);
}

TEST(AnimatorEvaluator, ClipEventFiresOncePerPassWhateverTheStep) {
    struct Case {
        const char* name;
        std::vector<float> steps;
        int hitsBefore;  // after all but the last step
        int hits;
    };
    // Hit lies at 0.25 in a clip of 0.5. Four steps of 0.0625 reach it before the last step, so
    // hitsBefore is 1 there; in the other cases the last step must bring it. The 0.9 step runs
    // past the end of the clip and must still report the event it skipped over. In the final case,
    // five float steps of 0.05 need not add up to exactly 0.25, so reaching the event has to allow
    // for a little rounding.
    const Case cases[] = {
        {"small steps", {0.0625f, 0.0625f, 0.0625f, 0.0625f, 0.0625f}, 1, 1},
        {"land exactly on it", {0.125f, 0.125f}, 0, 1},
        {"one step jumps past it", {0.01f, 0.4f}, 0, 1},
        {"one step jumps past the whole clip", {0.01f, 0.9f}, 0, 1},
        {"float steps that sum a hair short", {0.05f, 0.05f, 0.05f, 0.05f, 0.05f}, 0, 1},
    };
    for (const Case& c : cases) {
        Runner r(kSlap);
        r.eval.SetTrigger(H("Attack"));
        r.Step(0.0f);  // enters Slap without playing it
        ASSERT_TRUE(r.In("Slap"));
        // Plays all steps but the last. Comparing i + 1 with size() avoids the wrap-around that
        // size() - 1 would give for an empty list.
        for (size_t i = 0; i + 1 < c.steps.size(); ++i) r.Step(c.steps[i]);
        EXPECT_EQ(r.Count("Hit"), c.hitsBefore) << c.name;
        r.Step(c.steps.back());
        EXPECT_EQ(r.Count("Hit"), c.hits) << c.name;
        // Plays on for another second, past the end of the slap. An event accepted slightly early
        // must not fire again when its exact time is passed.
        r.Steps(10, 0.1f);
        EXPECT_EQ(r.Count("Hit"), 1) << c.name;
        EXPECT_EQ(r.Count("End"), 1) << c.name;
    }
}

const char* kLoop = R"({
  "clips": [{"name": "Walk", "length": 1, "loop": true, "events": [
    {"time": 0, "method": "Start"}, {"time": 0.5, "method": "Step"}]}],
  "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]
})";

TEST(AnimatorEvaluator, LoopingClipFiresItsEventsEveryLoop) {
    Runner r(kLoop);
    r.Step(0.25f);
    EXPECT_EQ(r.methods, (std::vector<std::string>{"Start"}));  // time 0 counts on entry
    r.Step(2.5f);                                               // passes 0.5, 1, 1.5, 2, 2.5
    EXPECT_EQ(r.methods, (std::vector<std::string>{"Start", "Step", "Start", "Step", "Start", "Step"}));
    EXPECT_FLOAT_EQ(r.Time(), 2.75f);
    r.Step(0.0f);
    EXPECT_EQ(r.methods.size(), 6u);

    // Playing again from the start counts time 0 again; playing on without a time does not restart.
    r.eval.Play(H("Walk"));
    // Playing the state that is already current, without giving a time, leaves its clock alone.
    EXPECT_FLOAT_EQ(r.Time(), 2.75f);
    // The arguments after the name are the layer and the start time in clip lengths. An explicit 0
    // restarts the state even though it is already playing.
    r.eval.Play(H("Walk"), 0, 0.0f);
    r.Step(0.125f);
    EXPECT_EQ(r.methods.back(), "Start");
    // Only Start is added: 0.125 is still short of the Step event at 0.5.
    EXPECT_EQ(r.methods.size(), 7u);
}

TEST(AnimatorEvaluator, ExitTimeTransitionCarriesTheRestOfTheStep) {
    Runner r(kSlap);
    r.eval.Play(H("Slap"));
    r.Step(0.625f);  // 0.5 of slap, then 0.125 of idle
    EXPECT_TRUE(r.In("Idle"));
    EXPECT_FLOAT_EQ(r.Time(), 0.125f);
    // End lies exactly on the exit point, so events up to and including that point have to fire
    // before the state is left.
    EXPECT_EQ(r.methods, (std::vector<std::string>{"Hit", "End"}));
}

// Half and Twice differ only in their exit time, below one and above one, and both also need Go.
// Half is listed first, so it is the state the layer starts in.
const char* kExit = R"({
  "parameters": [{"name": "Go", "type": "bool"}],
  "clips": [{"name": "Loop", "length": 1, "loop": true}],
  "layers": [{"name": "Base", "states": [
    {"name": "Half", "clip": "Loop", "transitions": [{"to": "Done", "exitTime": 0.5, "conditions": [{"parameter": "Go"}]}]},
    {"name": "Twice", "clip": "Loop", "transitions": [{"to": "Done", "exitTime": 2, "conditions": [{"parameter": "Go"}]}]},
    {"name": "Done", "clip": "Loop"}
  ]}]
})";

TEST(AnimatorEvaluator, ExitTimeBelowOneIsCheckedOncePerLoop) {
    Runner r(kExit);
    r.Step(0.75f);  // passes 0.5 with Go off
    r.eval.SetBool(H("Go"), true);
    r.Step(0.5f);  // 1.25: no exit point passed
    EXPECT_TRUE(r.In("Half"));
    // Time goes from 1.25 to 1.75 and passes the exit point at 1.5, this time with Go on. The 0.25
    // left over is played in Done, which the time check below confirms.
    r.Step(0.5f);  // passes 1.5
    EXPECT_TRUE(r.In("Done"));
    EXPECT_FLOAT_EQ(r.Time(), 0.25f);
}

TEST(AnimatorEvaluator, ExitTimeFromOneOnHoldsOnceReached) {
    Runner r(kExit);
    r.eval.Play(H("Twice"));
    // Passes the exit time of 2 while Go is off, so the state stays. Unlike an exit time below
    // one, this one is not missed: it stays reached for as long as the state plays on.
    r.Step(2.5f);
    EXPECT_TRUE(r.In("Twice"));
    r.eval.SetBool(H("Go"), true);
    // A step of zero still checks transitions, so the change comes from Go alone and not from any
    // passing of time.
    r.Step(0.0f);
    EXPECT_TRUE(r.In("Done"));
}

// The two any-state transitions differ in canTransitionToSelf: Down leaves it out, Flinch turns it
// on. Idle also has an exit at 0.5 to Walk, which competes with them.
const char* kAny = R"({
  "parameters": [{"name": "Fall", "type": "bool"}, {"name": "Hit", "type": "trigger"}],
  "clips": [{"name": "Loop", "length": 1, "loop": true}],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "clip": "Loop", "transitions": [{"to": "Walk", "exitTime": 0.5}]},
    {"name": "Walk", "clip": "Loop"},
    {"name": "Down", "clip": "Loop"},
    {"name": "Flinch", "clip": "Loop"}
  ], "anyState": [
    {"to": "Down", "conditions": [{"parameter": "Fall"}]},
    {"to": "Flinch", "canTransitionToSelf": true, "conditions": [{"parameter": "Hit"}]}
  ]}]
})";

TEST(AnimatorEvaluator, AnyStateTransitionsLeaveEveryStateAndComeFirst) {
    // Down is not in the list because it is the target of the transition under test.
    for (const char* from : {"Idle", "Walk", "Flinch"}) {
        Runner r(kAny);
        r.eval.Play(H(from));
        r.eval.SetBool(H("Fall"), true);
        r.Step(0.125f);
        EXPECT_TRUE(r.In("Down")) << from;
    }
    // The exit point of Idle lies in the step, but the any-state transition applies first.
    Runner r(kAny);
    r.Step(0.25f);
    r.eval.SetBool(H("Fall"), true);
    r.Step(0.5f);
    EXPECT_TRUE(r.In("Down"));
}

TEST(AnimatorEvaluator, AnyStateReentersItsTargetOnlyWhenAllowed) {
    Runner r(kAny);
    r.eval.SetBool(H("Fall"), true);
    // Down is entered at the start of the first step, so all four quarters are played there and
    // its time reaches 4 x 0.25 = 1.
    r.Steps(4, 0.25f);
    EXPECT_TRUE(r.In("Down"));
    EXPECT_FLOAT_EQ(r.Time(), 1.0f);  // not restarted every frame while Fall holds
    EXPECT_EQ(r.entered.size(), 1u);

    Runner s(kAny);
    s.eval.SetTrigger(H("Hit"));
    s.Steps(2, 0.25f);
    s.eval.SetTrigger(H("Hit"));
    // Two steps had brought Flinch to 0.5. The second hit starts it from 0 again before this step
    // is played, so the time ends at 0.25 instead of 0.75, and the re-entry is reported as a
    // change of its own.
    s.Step(0.25f);
    EXPECT_TRUE(s.In("Flinch"));
    EXPECT_FLOAT_EQ(s.Time(), 0.25f);  // restarted by the second hit
    EXPECT_EQ(s.entered, (std::vector<std::string>{"Flinch", "Flinch"}));
}

TEST(AnimatorEvaluator, ConditionModesCompareParameters) {
    // Each transition out of Wait tests one mode and leads to a state named after it; INotEqual
    // needs two conditions at once. The target states have no transitions, so the state after one
    // step tells which one was taken.
    const char* json = R"({
      "parameters": [{"name": "F", "type": "float"}, {"name": "I", "type": "int"}, {"name": "B", "type": "bool", "default": true}],
      "layers": [{"name": "Base", "states": [
        {"name": "Wait", "transitions": [
          {"to": "FGreater", "conditions": [{"parameter": "F", "mode": "greater", "threshold": 0.5}]},
          {"to": "FLess", "conditions": [{"parameter": "F", "mode": "less", "threshold": -0.5}]},
          {"to": "IEquals", "conditions": [{"parameter": "I", "mode": "equals", "threshold": 2}]},
          {"to": "IGreater", "conditions": [{"parameter": "I", "mode": "greater", "threshold": 5}]},
          {"to": "ILess", "conditions": [{"parameter": "I", "mode": "less", "threshold": -1}]},
          {"to": "BNot", "conditions": [{"parameter": "B", "mode": "ifNot"}]},
          {"to": "INotEqual", "conditions": [{"parameter": "I", "mode": "notEqual", "threshold": 0}, {"parameter": "F", "mode": "greater", "threshold": 0.1}]}
        ]},
        {"name": "FGreater"}, {"name": "FLess"}, {"name": "IEquals"}, {"name": "IGreater"}, {"name": "ILess"},
        {"name": "BNot"}, {"name": "INotEqual"}
      ]}]
    })";
    struct Case {
        float f;
        int i;
        bool b;
        const char* state;
    };
    const Case cases[] = {
        {0.0f, 0, true, "Wait"},      {0.5f, 0, true, "Wait"}, {0.51f, 0, true, "FGreater"},
        {-0.6f, 0, true, "FLess"},    {0, 2, true, "IEquals"}, {0, 5, true, "Wait"},
        {0, 6, true, "IGreater"},     {0, -2, true, "ILess"},  {0, 0, false, "BNot"},
        {0.2f, 1, true, "INotEqual"}, {0.2f, 0, true, "Wait"},
    };
    for (const Case& c : cases) {
        Runner r(json);
        r.eval.SetFloat(H("F"), c.f);
        r.eval.SetInteger(H("I"), c.i);
        r.eval.SetBool(H("B"), c.b);
        r.Step(0.1f);
        EXPECT_TRUE(r.In(c.state)) << c.state << " f=" << c.f << " i=" << c.i << " b=" << c.b;
    }
}

// The fade from Idle to Swing takes 0.25. Swing starts to leave at 0.75 with a fade of 0.5, so its
// last quarter and the event at its end fall inside that fade.
const char* kFade = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "method": "IdleHalf"}]},
    {"name": "Swing", "length": 1, "events": [{"time": 1, "method": "SwingEnd"}]}
  ],
  "layers": [{"name": "Base", "states": [
    {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Swing", "duration": 0.25, "conditions": [{"parameter": "Attack"}]}]},
    {"name": "Swing", "clip": "Swing", "transitions": [{"to": "Idle", "exitTime": 0.75, "duration": 0.5}]}
  ]}]
})";

TEST(AnimatorEvaluator, CrossFadePlaysBothStatesUntilItEnds) {
    Runner r(kFade);
    r.Step(0.375f);
    r.eval.SetTrigger(H("Attack"));
    r.Step(0.125f);  // the fade starts; Idle still plays and passes its event
    EXPECT_TRUE(r.eval.IsInTransition(0));
    EXPECT_TRUE(r.In("Idle"));
    EXPECT_TRUE(r.eval.GetNextStateInfo(0).IsName("Swing"));
    EXPECT_EQ(r.Count("IdleHalf"), 1);
    AnimatorClipSample samples[2];
    // One sample for each state in the fade, the one being left first and the one coming in
    // second. The caller's array needs room for both.
    ASSERT_EQ(r.eval.Sample(0, samples), 2);
    // 0.125 of the 0.25 fade has passed, so the incoming state has half the weight, and the two
    // weights add up to 1.
    EXPECT_FLOAT_EQ(samples[1].weight, 0.5f);
    EXPECT_FLOAT_EQ(samples[0].weight + samples[1].weight, 1.0f);
    r.Step(0.125f);
    EXPECT_FALSE(r.eval.IsInTransition(0));
    EXPECT_TRUE(r.In("Swing"));
    // Swing's clock started with the fade, not at its end, so it has already played two steps of
    // 0.125.
    EXPECT_FLOAT_EQ(r.Time(), 0.25f);

    // Swing leaves at 0.75 with a half-second fade: its end event still fires during the fade.
    r.Step(0.5f);
    EXPECT_TRUE(r.eval.IsInTransition(0));
    // Swing goes from 0.75 to 1.125 and passes its end event at 1, although it is already fading
    // out. Idle has been running alongside from 0 and is now at 0.375.
    r.Step(0.375f);
    EXPECT_EQ(r.Count("SwingEnd"), 1);
    r.Step(0.25f);  // the fade ends after 0.125; Idle plays on for the rest
    EXPECT_TRUE(r.In("Idle"));
    // 0.375 from the fade's earlier part plus this full step of 0.25. On the way Idle passes 0.5,
    // which brings the second IdleHalf.
    EXPECT_FLOAT_EQ(r.Time(), 0.625f);
    EXPECT_EQ(r.Count("IdleHalf"), 2);
    // Each fade is reported as one change, not once at its start and again at its end.
    EXPECT_EQ(r.entered, (std::vector<std::string>{"Swing", "Idle"}));

    // CrossFade by code; a fade of 0 is a plain jump.
    EXPECT_TRUE(r.eval.CrossFade(H("Swing"), 0.5f));
    EXPECT_TRUE(r.eval.IsInTransition(0));
    // Called while the fade to Swing is still running; the jump ends that fade at once.
    EXPECT_TRUE(r.eval.CrossFade(H("Idle"), 0.0f));
    EXPECT_FALSE(r.eval.IsInTransition(0));
    EXPECT_FALSE(r.eval.CrossFade(H("Nope"), 0.5f));
}

const char* kLayers = R"({
  "parameters": [{"name": "Speed", "type": "float", "default": 1}],
  "clips": [{"name": "Clip", "length": 2, "loop": true}],
  "layers": [
    {"name": "Base", "states": [{"name": "Run", "clip": "Clip", "speedParameter": "Speed", "speed": 2}]},
    {"name": "Upper", "weight": 0.25, "states": [{"name": "Idle"}, {"name": "Wave", "clip": "Clip"}]},
    {"name": "Reactions", "weight": 0, "ikPass": true, "states": [{"name": "None"}]}
  ]
})";

TEST(AnimatorEvaluator, LayerWeightsAreClampedAndTheBaseStaysWhole) {
    Runner r(kLayers);
    EXPECT_EQ(r.eval.layerCount(), 3);
    EXPECT_EQ(r.eval.GetLayerWeight(0), 1.0f);
    EXPECT_EQ(r.eval.GetLayerWeight(1), 0.25f);
    EXPECT_EQ(r.eval.GetLayerWeight(2), 0.0f);
    EXPECT_TRUE(r.eval.SetLayerWeight(2, 1.0f));
    EXPECT_EQ(r.eval.GetLayerWeight(2), 1.0f);
    // Weights outside 0 to 1 are moved to the nearer limit, so 3 becomes 1 and -1 becomes 0.
    r.eval.SetLayerWeight(1, 3.0f);
    EXPECT_EQ(r.eval.GetLayerWeight(1), 1.0f);
    r.eval.SetLayerWeight(1, -1.0f);
    EXPECT_EQ(r.eval.GetLayerWeight(1), 0.0f);
    // The base layer keeps weight 1 whatever is set.
    r.eval.SetLayerWeight(0, 0.0f);
    EXPECT_EQ(r.eval.GetLayerWeight(0), 1.0f);
    // Valid indices are 0 to 2. Outside them the setter returns false and the getter reads 0.
    EXPECT_FALSE(r.eval.SetLayerWeight(3, 1.0f));
    EXPECT_EQ(r.eval.GetLayerWeight(-1), 0.0f);
    // Goes back to the weights in the controller: Reactions was raised to 1 above and returns to
    // 0.
    r.eval.Reset();
    EXPECT_EQ(r.eval.GetLayerWeight(2), 0.0f);
}

TEST(AnimatorEvaluator, StateSpeedAndItsParameterScaleTime) {
    Runner r(kLayers);
    r.Step(0.25f);  // 2 x 1 x 0.25 s of a 2 s clip
    EXPECT_FLOAT_EQ(r.Time(), 0.25f);
    // The reported speed is the state's own speed times the current value of its parameter, 2 x 1.
    EXPECT_FLOAT_EQ(r.eval.GetCurrentStateInfo(0).speed, 2.0f);
    r.eval.SetFloat(H("Speed"), 0.5f);
    // 2 x 0.5 x 1 s plays one second of the two-second clip, which adds 0.5 to the 0.25 from
    // before.
    r.Step(1.0f);
    EXPECT_FLOAT_EQ(r.Time(), 0.75f);
    r.eval.SetFloat(H("Speed"), -3.0f);  // never backwards
    r.Step(1.0f);
    EXPECT_FLOAT_EQ(r.Time(), 0.75f);
    EXPECT_EQ(r.eval.GetCurrentStateInfo(0).length, 2.0f);
    EXPECT_TRUE(r.eval.GetCurrentStateInfo(0).loop);
}

TEST(AnimatorEvaluator, PlayFindsStatesByNameOrPathOnAnyLayer) {
    Runner r(kLayers);
    EXPECT_TRUE(r.eval.Play(H("Wave")));  // layer -1: the first layer that has it
    EXPECT_TRUE(r.In("Wave", 1));
    EXPECT_TRUE(r.In("Upper.Wave", 1));
    EXPECT_FALSE(r.In("Base.Wave", 1));
    // Playing a state on one layer does not disturb the others.
    EXPECT_TRUE(r.In("Run", 0));
    EXPECT_TRUE(r.eval.Play(H("Upper.Idle"), 1));
    EXPECT_TRUE(r.In("Idle", 1));
    // Naming a layer limits the search to it; Wave exists only on Upper, so layer 0 refuses. An
    // unknown name or layer is refused in the same way.
    EXPECT_FALSE(r.eval.Play(H("Wave"), 0));
    EXPECT_FALSE(r.eval.Play(H("Nope")));
    EXPECT_FALSE(r.eval.Play(H("Wave"), 7));
    EXPECT_TRUE(r.eval.Play(H("Wave"), 1, 0.5f));
    EXPECT_FLOAT_EQ(r.Time(1), 0.5f);
    // Play has already changed the states; this step of zero only collects the reports. The three
    // calls that moved a layer appear in order, and the refused ones leave no trace.
    r.Step(0.0f);
    EXPECT_EQ(r.entered, (std::vector<std::string>{"Wave", "Idle", "Wave"}));
    EXPECT_FALSE(r.eval.GetCurrentStateInfo(5).IsName("Wave"));
}

TEST(AnimatorEvaluator, ParametersKeepTheirTypes) {
    Runner r(R"({
      "parameters": [{"name": "F", "type": "float", "default": 1.5}, {"name": "I", "type": "int", "default": 3},
                     {"name": "B", "type": "bool", "default": true}, {"name": "T", "type": "trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "S"}]}]})");
    EXPECT_EQ(r.eval.GetFloat(H("F")), 1.5f);
    EXPECT_EQ(r.eval.GetInteger(H("I")), 3);
    EXPECT_TRUE(r.eval.GetBool(H("B")));
    EXPECT_FALSE(r.eval.GetBool(H("T")));
    // Wrong type or unknown: refused, value untouched, reads 0.
    EXPECT_FALSE(r.eval.SetInteger(H("F"), 7));
    EXPECT_FALSE(r.eval.SetFloat(H("I"), 7.0f));
    EXPECT_FALSE(r.eval.SetTrigger(H("B")));
    // GetBool reads a trigger but SetBool does not set one; only SetTrigger does, and that in turn
    // refuses a bool.
    EXPECT_FALSE(r.eval.SetBool(H("T"), true));
    EXPECT_FALSE(r.eval.SetFloat(H("Nope"), 1.0f));
    EXPECT_EQ(r.eval.GetFloat(H("F")), 1.5f);
    EXPECT_EQ(r.eval.GetInteger(H("I")), 3);
    EXPECT_EQ(r.eval.GetFloat(H("I")), 0.0f);
    EXPECT_EQ(r.eval.GetInteger(H("Nope")), 0);
    EXPECT_TRUE(r.eval.SetFloat(H("F"), -2.0f));
    EXPECT_TRUE(r.eval.SetTrigger(H("T")));
    EXPECT_TRUE(r.eval.GetBool(H("T")));
    // Returns parameters to their defaults and clears triggers that are still waiting.
    r.eval.Reset();
    EXPECT_EQ(r.eval.GetFloat(H("F")), 1.5f);
    EXPECT_FALSE(r.eval.GetBool(H("T")));
}

TEST(AnimatorEvaluator, TransitionCyclesWithoutTimeStopWithinTheStep) {
    Runner r(R"({
      "parameters": [{"name": "B", "type": "bool", "default": true}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "B"}]}]},
        {"name": "B", "transitions": [{"to": "A", "conditions": [{"parameter": "B"}]}]}
      ]}]})");
    r.Step(0.1f);
    // Both conditions stay true and neither state uses up any time, so the two could swap forever
    // within one step. The evaluator has to stop after a limited number of changes; the test
    // allows up to eight, but asks for at least one.
    EXPECT_LE(r.entered.size(), 8u);
    EXPECT_GE(r.entered.size(), 1u);
}

}  // namespace
}  // namespace engine
