/*
 * Drives the Animator component through a sandboxed engine and checks what a frame leaves behind.
 * The tests build a controller from JSON text or a fixture asset, attach it to a scene object,
 * advance time with sandbox.Step, and then read state info, transforms, captured log lines or the
 * shared call list. The probe components are the far end of clip events and the IK pass: they
 * append what reached them, so both order and arguments can be compared. Step sizes are mostly
 * binary fractions, which lets many results be compared exactly.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMesh.h"
#include "engine/data/DataNode.h"
#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Time.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// The list is static because the engine calls the probes by name and the test holds no pointer to
// most of them. It outlives each test, so the fixture's SetUp clears it, and a test that runs
// several cases must clear it between them.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Receives clip events by name.
class EventProbe : public Behaviour {
public:
    void Hit() { Calls().push_back("Hit"); }
    void Count(int n) { Calls().push_back("Count " + std::to_string(n)); }
    void Say(std::string s) { Calls().push_back("Say " + s); }
    // The entry is written before the object is destroyed, and nothing of this component is
    // touched afterwards. DestroyImmediate takes effect inside the event callback itself, which is
    // the situation the event-stopping test wants.
    void Kill() {
        Calls().push_back("Kill");
        DestroyImmediate(gameObject());
    }
    // Needs an Animator on the same object, since the pointer is used without a check. It switches
    // off the animator that is delivering this very event, while the object lives on.
    void Stop() {
        Calls().push_back("Stop");
        GetComponent<Animator>()->SetEnabled(false);
    }
    static void Reflect(TypeBuilder<EventProbe>& r) {
        r.Method("Hit", &EventProbe::Hit)
            .Method("Count", &EventProbe::Count)
            .Method("Say", &EventProbe::Say)
            .Method("Kill", &EventProbe::Kill)
            .Method("Stop", &EventProbe::Stop);
    }
};

// A second receiver of the same name on the same object.
class OtherProbe : public Behaviour {
public:
    void Hit() { Calls().push_back("Other Hit"); }
    static void Reflect(TypeBuilder<OtherProbe>& r) { r.Method("Hit", &OtherProbe::Hit); }
};

// Turns the head during the IK pass while `weight` is positive.
class LookProbe : public Behaviour {
public:
    float weight = 0.0f;
    Vector3 target{1, 2, 3};
    std::vector<int> layers;
    // The layer is noted before the weight is tested, so a pass with zero weight still counts as a
    // call. Returning early means no look-at is requested for that frame, which shows whether an
    // old one lingers.
    void OnIKPass(int layer) override {
        layers.push_back(layer);
        if (weight <= 0.0f) return;
        auto* a = GetComponent<Animator>();
        a->SetLookAtWeight(weight, weight, weight);
        a->SetLookAtPosition(target);
    }
};

// A parse failure is recorded with its message but does not end the test, so the caller then
// receives the null result. The name "test.controller" is the one that log messages about this
// controller quote.
std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
    std::string error;
    auto c = AnimatorController::Parse(json, "test.controller", error);
    EXPECT_TRUE(c) << error;
    return c;
}

// The Attack clip covers the event cases in time order: an integer argument, no argument, a
// string, a number handed to a string method, and a method nobody has, placed exactly at the
// clip's end of 0.5. Only the Head layer asks for an IK pass. The Swing state defines a second
// clip that is also called Attack, but 2 seconds long, so lookups by clip name meet a duplicate.
const char* kCat = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "Weight", "type": "float"}],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Attack", "length": 0.5, "events": [
      {"time": 0.125, "method": "Count", "argument": 7},
      {"time": 0.25, "method": "Hit"},
      {"time": 0.375, "method": "Say", "argument": "meow"},
      {"time": 0.4, "method": "Say", "argument": 5},
      {"time": 0.5, "method": "Nobody"}
    ]}
  ],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle", "clip": "Idle", "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
      {"name": "Attack", "clip": "Attack", "transitions": [{"to": "Idle", "exitTime": 1}]}
    ]},
    {"name": "Head", "ikPass": true, "states": [{"name": "Look"}]},
    {"name": "Body", "states": [{"name": "Still"}, {"name": "Swing", "clip": {"name": "Attack", "length": 2}}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture, and with it a new sandbox, for each test; only the static
    // call list has to be reset by hand.
    void SetUp() override { Calls().clear(); }
    test::Sandbox sandbox{{.seed = 1, .assetsDir = std::string(HC_SOURCE_DIR) + "/tests/fixtures/anim"}};

    // Gives the animator the shared controller but no receivers; tests add the probes they need
    // through the object returned in `out`. The pointer may be left null when the object itself is
    // not wanted.
    Animator* Cat(SceneObject** out = nullptr) {
        SceneObject* o = sandbox.Create("Cat");
        auto* a = o->AddComponent<Animator>();
        a->SetController(Controller(kCat));
        if (out) *out = o;
        return a;
    }
};

}  // namespace

// The scene JSON in the panel test refers to EventProbe by its type name, so the registered name
// and the text there have to stay the same.
HC_REGISTER_TYPE(EventProbe, Behaviour)
HC_REGISTER_TYPE(OtherProbe, Behaviour)
HC_REGISTER_TYPE(LookProbe, Behaviour)

TEST_F(AnimatorTest, ClipEventsCallReflectedMethodsWithTheirArguments) {
    SceneObject* cat = nullptr;
    Animator* a = Cat(&cat);
    cat->AddComponent<EventProbe>();
    cat->AddComponent<OtherProbe>();
    Log::Capture log;
    a->SetTrigger("Attack");
    // A short step that lets the trigger move layer 0 into Attack. At most 0.0625 s of the clip
    // can have passed, so the first event at 0.125 is still ahead.
    sandbox.Step(1, 0.0625f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    // Even with the earlier 0.0625 s counted, the clip is at 0.3125 at the latest, short of the
    // "meow" event at 0.375. Hit reaches both probes, in the order they were added.
    sandbox.Step(1, 0.25f);  // passes 0.125 and 0.25 in one frame
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Count 7", "Hit", "Other Hit"}));
    // One more second runs past the events at 0.375, 0.4 and 0.5 and through the exit transition
    // back to Idle. Only "Say meow" joins the list: the number 5 does not fit Say's string
    // parameter, and Nobody has no receiver.
    sandbox.Step(4, 0.25f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Count 7", "Hit", "Other Hit", "Say meow"}));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(log.Count("event 'Nobody' of clip 'Attack' with no receiver"), 1u);
    // An argument the method cannot take is reported and the frame goes on.
    EXPECT_EQ(log.Count("animation event Say of"), 1u);

    // The next attack fires everything again, and the missing receiver is not reported twice.
    a->SetTrigger(Animator::StringToHash("Attack"));
    // These 0.75 s are enough for the whole 0.5 s clip. The second attack adds the same four
    // entries as the first, which makes 8.
    sandbox.Step(3, 0.25f);
    EXPECT_EQ(Calls().size(), 8u);
    EXPECT_EQ(log.Count("with no receiver"), 1u);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileGameTimeStandsStill) {
    Animator* scaled = Cat();
    SceneObject* panel = nullptr;
    Animator* unscaled = Cat(&panel);
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // Only the unscaled animator's object gets a probe, so entries in the call list can come from
    // that animator alone.
    panel->AddComponent<EventProbe>();
    Time::SetTimeScale(0.0f);
    scaled->Play("Attack", 0, 0.0f);
    unscaled->Play("Attack", 0, 0.0f);
    // Two steps of 0.125 s are 0.25 s of a 0.5 s clip, hence 0.5 normalized for the unscaled
    // animator. Its events at 0.125 and 0.25 fire, the second one exactly on the frame's end,
    // while the scaled animator stays at 0.
    sandbox.Step(2, 0.125f);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Count 7", "Hit"}));

    // Half speed game time: the normal animator follows it, the unscaled one does not.
    Time::SetTimeScale(0.5f);
    // The scaled animator receives 0.125 * 0.5 = 0.0625 s, and 0.0625 / 0.5 = 0.125. The unscaled
    // one receives the full 0.125 s and goes from 0.25 s to 0.375 s, which is 0.75.
    sandbox.Step(1, 0.125f);
    EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // Animator speed multiplies either clock.
    unscaled->SetSpeed(2.0f);
    // At speed 2 the step counts as 0.0625 s, or 0.125 of the clip: 0.75 + 0.125 = 0.875. The
    // result stays under 1, so the exit transition to Idle cannot replace the state being
    // measured.
    sandbox.Step(1, 0.03125f);
    EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f);
}

TEST_F(AnimatorTest, OnlyEnabledAnimatorsOnActiveObjectsAdvance) {
    SceneObject* cat = nullptr;
    Animator* a = Cat(&cat);
    auto& module = sandbox.engine().Module<AnimationModule>();
    EXPECT_EQ(module.animatorCount(), 1u);
    a->Play("Attack", 0, 0.0f);
    a->SetEnabled(false);
    // Had the disabled animator advanced, this step alone would have taken the clip to 0.5.
    sandbox.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    a->SetEnabled(true);
    cat->SetActive(false);
    sandbox.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(module.animatorCount(), 0u);
    // Switched back on, it carries on where it was.
    cat->SetActive(true);
    // Only this step counts: 0.125 / 0.5 = 0.25. Time spent disabled or inactive is not caught up,
    // and reactivation does not restart the state.
    sandbox.Step(1, 0.125f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    Destroy(cat);
    sandbox.Step();
    EXPECT_EQ(module.animatorCount(), 0u);
}

TEST_F(AnimatorTest, EventsStopSafelyWhenTheyEndTheirAnimator) {
    // Both events sit at 0.25 so that they fall due in the same frame, with the ending event
    // listed first. The %s takes the method name, so any other percent sign added to this text
    // would have to be doubled.
    const char* json = R"({"clips": [{"name": "C", "length": 1, "events": [
        {"time": 0.25, "method": "%s"}, {"time": 0.25, "method": "Hit"}]}],
        "layers": [{"name": "Base", "states": [{"name": "S", "clip": "C"}]}]})";
    for (const char* method : {"Kill", "Stop"}) {
        Calls().clear();
        char text[512];
        std::snprintf(text, sizeof text, json, method);
        SceneObject* o = sandbox.Create("Victim");
        o->AddComponent<EventProbe>();
        auto* a = o->AddComponent<Animator>();
        a->SetController(Controller(text));
        // The reference must not keep the object alive, as it is how the test learns whether the
        // object was destroyed. The raw pointer `o` cannot be used for that after Kill.
        Ref<SceneObject> alive(o);
        // One step passes 0.25, so both events are due at once. Kill removes the object and Stop
        // only disables the animator, yet in both cases the Hit that follows must not be
        // delivered.
        sandbox.Step(1, 0.5f);
        EXPECT_EQ(Calls(), std::vector<std::string>{method}) << method;  // the second event never comes
        EXPECT_EQ(alive.alive(), std::string(method) == "Stop");
    }
}

TEST_F(AnimatorTest, IKPassRunsForIKLayersAndLookAtLastsOneFrame) {
    SceneObject* granny = nullptr;
    Animator* a = Cat(&granny);
    auto* look = granny->AddComponent<LookProbe>();
    look->weight = 0.75f;
    sandbox.Step();
    // Head, at index 1, is the only layer with ikPass set, so one frame gives exactly one call.
    EXPECT_EQ(look->layers, std::vector<int>{1});
    EXPECT_FLOAT_EQ(a->lookAt().weight, 0.75f);
    EXPECT_FLOAT_EQ(a->lookAt().headWeight, 0.75f);
    EXPECT_EQ(a->lookAt().position, Vector3(1, 2, 3));
    // The probe is still called, which makes the second entry in `layers`, but sets nothing. The
    // weight of 0.75 from the frame before must be gone, so a look-at has to be requested anew
    // each frame.
    look->weight = 0.0f;
    sandbox.Step();
    EXPECT_EQ(a->lookAt().weight, 0.0f);
    look->SetEnabled(false);
    // A disabled behaviour gets no IK call, so the count stays at 2.
    sandbox.Step();
    EXPECT_EQ(look->layers.size(), 2u);
}

TEST_F(AnimatorTest, ParametersLayersAndClipsThroughTheComponent) {
    Animator* a = Cat();
    Log::Capture log;
    a->SetFloat("Weight", 0.5f);
    EXPECT_EQ(a->GetFloat("Weight"), 0.5f);
    a->SetInteger("Weight", 3);  // wrong type: logged once, nothing changes
    a->SetInteger("Weight", 3);
    EXPECT_EQ(log.Count("has no parameter of that type 'Weight' in test.controller"), 1u);
    EXPECT_EQ(a->GetFloat("Weight"), 0.5f);
    a->Play("Nowhere");
    EXPECT_EQ(log.Count("has no state 'Nowhere'"), 1u);
    a->Play(Animator::StringToHash("Elsewhere"));
    EXPECT_EQ(log.Count("has no state with id " + std::to_string(Animator::StringToHash("Elsewhere"))), 1u);
    EXPECT_FALSE(a->HasParameter(Animator::StringToHash("Nope")));

    EXPECT_EQ(a->layerCount(), 3);
    EXPECT_EQ(a->GetLayerName(2), "Body");
    EXPECT_EQ(a->GetLayerIndex("Body"), 2);
    a->SetLayerWeight(2, 0.25f);
    EXPECT_EQ(a->GetLayerWeight(2), 0.25f);
    // The controller's layers are 0 to 2; a weight for a layer outside them is logged rather than
    // applied.
    a->SetLayerWeight(5, 1.0f);
    EXPECT_EQ(log.Count("has no layer 5"), 1u);

    // The first clip of a name gives its length; duplicates stay in the list.
    const auto& clips = a->runtimeAnimatorController()->animationClips();
    // Idle, the 0.5 s Attack and the 2 s Attack written inside the Swing state make three.
    ASSERT_EQ(clips.size(), 3u);
    auto first =
        std::find_if(clips.begin(), clips.end(), [](const AnimationClip& c) { return c.name == "Attack"; });
    EXPECT_EQ(first->length, 0.5f);

    // Rebind drops the values set at run time: the float falls from 0.5 to 0, and the weight of
    // Body from 0.25 to 1.
    a->Rebind();
    EXPECT_EQ(a->GetFloat("Weight"), 0.0f);
    EXPECT_EQ(a->GetLayerWeight(2), 1.0f);  // back to the authored default
}

TEST_F(AnimatorTest, WithoutAControllerEverythingIsQuiet) {
    auto* a = sandbox.CreateWith<Animator>("Empty");
    Log::Capture log;
    // The calls from here to the step each meet an animator without a controller. Reads give
    // false, null or zero, and the whole sequence logs the complaint once.
    a->SetTrigger("Attack");
    a->Play("Show");
    EXPECT_FALSE(a->GetBool("Attack"));
    EXPECT_EQ(a->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(a->layerCount(), 0);
    sandbox.Step();
    EXPECT_EQ(log.Count("has no controller"), 1u);
}

TEST_F(AnimatorTest, PanelCurvesSwitchAndScaleChildrenFromAControllerAsset) {
    Scene* scene = sandbox.LoadSceneJson(R"({"objects": [
      {"name": "Panel", "components": [
        {"type": "Animator", "controller": {"asset": "anim/panel"}, "updateMode": "UnscaledTime"},
        {"type": "EventProbe"}],
       "children": [{"name": "Content", "children": [{"name": "Claim", "active": false}]}]}]})");
    ASSERT_NE(scene, nullptr);
    SceneObject* panel = SceneObject::Find("Panel");
    auto* a = panel->GetComponent<Animator>();
    Transform* content = panel->transform()->Find("Content");
    // Claim starts inactive, so this relies on Find reaching inactive children by path.
    SceneObject* claim = panel->transform()->Find("Content/Claim")->gameObject();
    ASSERT_TRUE(a->controller());
    EXPECT_EQ(a->controller()->assetPath(), "anim/panel");

    Time::SetTimeScale(0.0f);  // the panel stops game time while it shows
    sandbox.Step(1, 0.125f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
    EXPECT_EQ(content->localScale(), Vector3(0, 0, 0));  // the hidden state's last frame holds

    // Time scale is still 0, so what moves from here on moves by the animator's unscaled clock.
    // After 0.125 s Content is at a quarter of its size and Claim still off; the next 0.125 s
    // switches Claim on.
    a->Play("Show", -1, 0.0f);
    sandbox.Step(1, 0.125f);
    EXPECT_EQ(content->localScale(), Vector3(0.25f, 0.25f, 0.25f));
    EXPECT_FALSE(claim->activeSelf());
    sandbox.Step(1, 0.125f);
    EXPECT_TRUE(claim->activeSelf());
    sandbox.Step(4, 0.125f);
    EXPECT_EQ(content->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Calls(), std::vector<std::string>{});  // "Shown" has no receiver on EventProbe

    // Claim pressed: the button switches itself off; hiding and showing arms it again.
    claim->SetActive(false);
    // Claim was switched off from outside the animation. Playing Hide and then Show from the start
    // must make the curve switch it on again, even though it had already done so in the first
    // showing.
    a->Play("Hide", -1, 0.0f);
    sandbox.Step(2, 0.25f);
    EXPECT_EQ(content->localScale(), Vector3(0, 0, 0));
    a->Play("Show", -1, 0.0f);
    sandbox.Step(4, 0.125f);
    EXPECT_TRUE(claim->activeSelf());
}

TEST_F(AnimatorTest, ABadControllerFileIsAContentErrorNamingFileAndField) {
    // FAIL returns from the test, so a first load that does not throw also skips the missing-file
    // case below.
    try {
        sandbox.LoadSceneJson(R"({"objects": [{"name": "P", "components": [
            {"type": "Animator", "controller": {"asset": "anim/broken"}}]}]})");
        FAIL() << "loaded a broken controller";
    } catch (const ContentError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("anim/broken.controller: layers[0].states[0].transitions[0].to: no state \"B\""),
                  std::string::npos)
            << what;
    }
    try {
        sandbox.LoadSceneJson(R"({"objects": [{"name": "P", "components": [
            {"type": "Animator", "controller": {"asset": "anim/missing"}}]}]})");
        FAIL() << "loaded a missing controller";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("anim/missing"), std::string::npos) << e.what();
    }
}

TEST_F(AnimatorTest, LayerWeightsAndFadesBlendCurves) {
    // Each clip has a single key, so its value is constant and the expected positions depend on
    // layer weight and fade progress alone.
    const char* json = R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "clips": [
        {"name": "Left", "length": 1, "loop": true, "curves": [{"path": "Arm", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}]}]},
        {"name": "Right", "length": 1, "loop": true, "curves": [{"path": "Arm", "property": "localPosition", "keys": [{"time": 0, "value": [8, 0, 0]}]}]},
        {"name": "Up", "length": 1, "loop": true, "curves": [{"path": "Arm", "property": "localPosition", "keys": [{"time": 0, "value": [0, 4, 0]}]}]}
      ],
      "layers": [
        {"name": "Base", "states": [
          {"name": "Left", "clip": "Left", "transitions": [{"to": "Right", "duration": 1, "conditions": [{"parameter": "Go"}]}]},
          {"name": "Right", "clip": "Right"}]},
        {"name": "Over", "weight": 0, "states": [{"name": "Up", "clip": "Up"}]}
      ]})";
    SceneObject* o = sandbox.Create("Body");
    Transform* arm = sandbox.Create("Arm", o->transform())->transform();
    // A starting position that no clip uses, so the zeros checked below can only come from the
    // Left clip.
    arm->SetLocalPosition({100, 100, 100});
    auto* a = o->AddComponent<Animator>();
    a->SetController(Controller(json));
    sandbox.Step(1, 0.25f);
    EXPECT_EQ(arm->localPosition(), Vector3(0, 0, 0));  // layer 1 weighs nothing yet

    // Halfway from the base layer's (0, 0, 0) to Up's (0, 4, 0) gives (0, 2, 0). Blending from
    // last frame's result instead would give y = 3 on the next step, which is why the check is
    // repeated.
    a->SetLayerWeight(1, 0.5f);
    sandbox.Step(1, 0.25f);
    EXPECT_EQ(arm->localPosition(), Vector3(0, 2, 0));
    sandbox.Step(1, 0.25f);
    EXPECT_EQ(arm->localPosition(), Vector3(0, 2, 0));  // no drift from frame to frame

    // With the upper layer back at zero, the y part disappears and only the fade shows: 0.25 of
    // the way from x = 0 to x = 8 is 2. Three more steps complete the second.
    a->SetLayerWeight(1, 0.0f);
    a->SetTrigger("Go");
    sandbox.Step(1, 0.25f);  // a quarter into a one-second fade
    EXPECT_EQ(arm->localPosition(), Vector3(2, 0, 0));
    sandbox.Step(3, 0.25f);
    EXPECT_EQ(arm->localPosition(), Vector3(8, 0, 0));
}

TEST_F(AnimatorTest, MissingCurveTargetsAreReportedOnce) {
    const char* json = R"({"clips": [{"name": "C", "length": 1, "loop": true, "curves": [
        {"path": "Ghost", "property": "active", "keys": [{"time": 0, "value": true}]}]}],
        "layers": [{"name": "Base", "states": [{"name": "S", "clip": "C"}]}]})";
    auto* a = sandbox.CreateWith<Animator>("Lonely");
    a->SetController(Controller(json));
    Log::Capture log;
    // The curve fails to find its target in all three frames, but only one message may come of it.
    sandbox.Step(3);
    EXPECT_EQ(log.Count("curve 'active' of 'Ghost': no such object"), 1u);
}

TEST_F(AnimatorTest, SkinnedMeshKeepsBlendShapeWeights) {
    sandbox.LoadSceneJson(R"({"objects": [{"name": "Granny", "components": [
        {"type": "SkinnedMesh", "mesh": "granny_body",
         "blendShapes": ["Fall", "Cake"], "blendShapeWeights": [0, 25]}]}]})");
    auto* mesh = SceneObject::Find("Granny")->GetComponent<SkinnedMesh>();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->sharedMesh(), "granny_body");
    EXPECT_EQ(mesh->blendShapeCount(), 2);
    EXPECT_EQ(mesh->GetBlendShapeIndex("Cake"), 1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "Fall");
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 25.0f);
    mesh->SetBlendShapeWeight(0, 100.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 100.0f);
    Log::Capture log;
    // With two shapes the valid indices are 0 and 1. One index past the end and one below zero are
    // each logged, and reading index 2 gives 0 rather than the refused 50.
    mesh->SetBlendShapeWeight(2, 50.0f);
    mesh->SetBlendShapeWeight(-1, 50.0f);
    EXPECT_EQ(log.Count("has no blend shape"), 2u);
    EXPECT_EQ(mesh->GetBlendShapeWeight(2), 0.0f);

    auto* glove = sandbox.CreateWith<SkinnedMesh>("Glove");
    glove->SetBlendShapes({"Punch"});
    glove->SetBlendShapeWeight(0, 60.0f);
    EXPECT_EQ(glove->GetBlendShapeWeight(0), 60.0f);
}
