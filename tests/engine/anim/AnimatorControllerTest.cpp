/*
 * Feeds JSON text to AnimatorController::Parse and checks both outcomes: the tables built from a
 * valid document, and the message for a broken one. Parse returns a result that tests as false on
 * failure and writes the reason into the caller's string, so the tests check the result before
 * reading through it. In a parsed controller, states and clips are referred to by position in
 * their list, with -1 for none. ClipCurve and AnimationClip are also built by hand, to test
 * sampling and looping without the parser. CurveProperties decides which curve properties Parse
 * accepts, so registering has to come before parsing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/CurveProperties.h"

namespace engine {
namespace {

// The order of entries matters to the test below. Slap's events are not in time order, the state
// Slap comes before Idle so that the default state is not index 0, and Slap's transition names a
// state declared after it. The base layer asks for weight 0.2 and Reactions names no default
// state, so the parser's own rules settle both values.
constexpr const char* kCat = R"({
  "type": "AnimatorController",
  "parameters": [
    {"name": "Horizontal", "type": "float", "default": 0.5},
    {"name": "AttackId", "type": "int", "default": 1},
    {"name": "IsGrounded", "type": "bool", "default": true},
    {"name": "Attack", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 2, "loop": true},
    {"name": "Slap", "length": 0.5, "events": [
      {"time": 0.5, "method": "AttackEndAnimationEvent"},
      {"time": 0.2, "method": "AttackAnimationEvent", "argument": 3},
      {"time": 0.3, "method": "Say", "argument": "hi"},
      {"time": 0.3, "method": "Scale", "argument": 0.25},
      {"time": 0.4, "method": "Flag", "argument": true}
    ]}
  ],
  "layers": [
    {"name": "Base", "weight": 0.2, "defaultState": "Idle", "states": [
      {"name": "Slap", "clip": "Slap", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1}]},
      {"name": "Idle", "clip": "Idle", "transitions": [
        {"to": "Slap", "conditions": [{"parameter": "Attack"}, {"parameter": "AttackId", "mode": "equals", "threshold": 1}]}
      ]}
    ], "anyState": [{"to": "Idle", "conditions": [{"parameter": "IsGrounded", "mode": "ifNot"}]}]},
    {"name": "Reactions", "weight": 0, "ikPass": true, "states": [
      {"name": "Empty"},
      {"name": "Clap", "clip": {"length": 1.5, "curves": [
        {"path": "Pan", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 1, "value": true}]},
        {"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}
      ]}}
    ]}
  ]
})";

TEST(AnimatorController, ParsesTheWholeFormat) {
    std::string error;
    auto c = AnimatorController::Parse(kCat, "anim/cat.json", error);
    // ASSERT rather than EXPECT, because every check after this reads through c. The size
    // assertions further down guard the indexing in the same way.
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(c->file(), "anim/cat.json");

    ASSERT_EQ(c->parameters().size(), 4u);
    EXPECT_EQ(c->parameters()[0].defaultFloat, 0.5f);
    EXPECT_EQ(c->parameters()[1].defaultInt, 1);
    EXPECT_TRUE(c->parameters()[2].defaultBool);
    EXPECT_EQ(c->parameters()[3].type, AnimatorParameterType::Trigger);
    // Parameters are looked up by the hash of their name and the answer is a position: AttackId is
    // the second entry, so 1. An unknown hash gives -1.
    EXPECT_EQ(c->FindParameter(AnimatorController::StringToHash("AttackId")), 1);
    EXPECT_EQ(c->FindParameter(AnimatorController::StringToHash("Missing")), -1);

    // Named clips first, then the inline one, which takes its state's name.
    ASSERT_EQ(c->clips().size(), 3u);
    EXPECT_EQ(c->clips()[2].name, "Clap");
    EXPECT_EQ(c->clips()[2].length, 1.5f);
    const AnimationClip& slap = c->clips()[1];
    ASSERT_EQ(slap.events.size(), 5u);
    EXPECT_EQ(slap.events[0].method, "AttackAnimationEvent");  // sorted by time
    // std::get throws if the variant holds another type, so these lines check the chosen type as
    // well as the value: a JSON 3 arrives as int, while 0.25 arrives as float.
    EXPECT_EQ(std::get<int>(slap.events[0].argument), 3);
    // Say and Scale both sit at 0.3, so the sort has to keep the file's order for equal times;
    // otherwise this index could hold Scale's float.
    EXPECT_EQ(std::get<std::string>(slap.events[1].argument), "hi");
    EXPECT_EQ(std::get<float>(slap.events[2].argument), 0.25f);
    EXPECT_TRUE(std::get<bool>(slap.events[3].argument));
    // The event at 0.5 is written first but sorts last. It has no argument in the JSON, which is
    // stored as monostate rather than as zero or an empty string.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(slap.events[4].argument));

    ASSERT_EQ(c->layers().size(), 2u);
    const AnimatorLayer& base = c->layers()[0];
    EXPECT_EQ(base.defaultWeight, 1.0f);  // the base layer always weighs 1
    // The name "Idle" has been resolved to its place in the states list, which is second.
    EXPECT_EQ(base.defaultState, 1);
    // A state's full path is the layer name, a dot and the state name, and FindState accepts the
    // hash of that path.
    EXPECT_EQ(base.FindState(AnimatorController::StringToHash("Base.Slap")), 0);
    const AnimatorTransition& back = base.states[0].transitions[0];
    // The flag tells whether exitTime was given. The Attack transition below gives none and has
    // only conditions, so there it is false.
    EXPECT_TRUE(back.hasExitTime);
    // Idle is declared after Slap, so a destination may name a later state of the same layer.
    EXPECT_EQ(back.destination, 1);
    EXPECT_FLOAT_EQ(back.duration, 0.1f);
    const AnimatorTransition& attack = base.states[1].transitions[0];
    EXPECT_FALSE(attack.hasExitTime);
    ASSERT_EQ(attack.conditions.size(), 2u);
    // The condition on Attack gives no mode. For a trigger that means If, while a float parameter
    // without a mode is an error, as the table of malformed cases shows.
    EXPECT_EQ(attack.conditions[0].mode, ConditionMode::If);
    EXPECT_EQ(attack.conditions[1].mode, ConditionMode::Equals);
    EXPECT_EQ(base.anyStateTransitions[0].conditions[0].mode, ConditionMode::IfNot);

    const AnimatorLayer& reactions = c->layers()[1];
    EXPECT_EQ(reactions.defaultWeight, 0.0f);
    EXPECT_TRUE(reactions.ikPass);
    // With no defaultState in the JSON, the layer starts in its first state.
    EXPECT_EQ(reactions.defaultState, 0);
    // A state may have no clip at all, which is stored as index -1. Code that indexes clips() with
    // this value has to check for it first.
    EXPECT_EQ(reactions.states[0].clip, -1);
    const ClipCurve& pan = c->clips()[2].curves[0];
    // The curve itself states no kind; it follows from the property name. Here "active" gives Bool
    // and "localScale" gives Vector3, and the keys must then hold values of that shape.
    EXPECT_EQ(pan.kind, CurveValueKind::Bool);
    EXPECT_EQ(pan.path, "Pan");
    EXPECT_EQ(c->clips()[2].curves[1].kind, CurveValueKind::Vector3);
}

TEST(AnimatorController, HashIsStableAndDistinct) {
    // Pinned: ids computed once per class must match across runs and builds.
    EXPECT_EQ(AnimatorController::StringToHash("Attack"), -1951845603);
    // An id must depend on the characters alone, whether the name comes as a literal or as a
    // std::string.
    EXPECT_EQ(AnimatorController::StringToHash("Attack"),
              AnimatorController::StringToHash(std::string("Attack")));
    EXPECT_NE(AnimatorController::StringToHash("IsWalking"), AnimatorController::StringToHash("IsRunning"));
}

// Wraps a layer list so each bad case only spells out what is wrong.
std::string WithLayers(const std::string& params, const std::string& layers) {
    // Both arguments are pasted between the brackets as they are, so callers pass bare objects
    // separated by commas, without the surrounding [ ].
    return R"({"parameters": [)" + params + R"(], "layers": [)" + layers + "]}";
}

TEST(AnimatorController, MalformedControllersNameTheFileAndField) {
    // One parameter of each of three types, so that a case can pair a mode with a type it does not
    // fit, such as "greater" with the bool B or "ifNot" with the trigger T.
    const std::string p =
        R"({"name": "F", "type": "float"}, {"name": "B", "type": "bool"}, {"name": "T", "type": "trigger"})";
    // The smallest valid state: a name and nothing else. Cases that are about something other than
    // states use it to get past the state checks.
    const std::string idle = R"({"name": "Idle"})";
    struct Case {
        std::string json;
        std::string error;  // expected after "bad.json: "
    };
    // Each expected text starts with the path to the fault: field names joined by dots, list
    // positions counted from 0 in brackets. A fault in one field names that field, even when it is
    // missing; a transition with neither conditions nor exit time names the transition itself.
    // Some limits depend on the surrounding data: an event at time 2 in a clip of length 1 is
    // refused with "must be between 0 and 1", where 1 is the clip's length. Any-state transitions
    // take no exitTime, so there it counts as an unknown field.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "(root): expected an object"},
        {R"({"layers": [], "extra": 1})", "extra: unknown field"},
        {R"({"type": "Sprite", "layers": []})", "type: expected \"AnimatorController\""},
        {R"({"parameters": []})", "layers: a controller needs at least one layer"},
        {WithLayers(R"({"name": "X", "type": "double"})", ""), "parameters[0].type: unknown type \"double\""},
        {WithLayers(R"({"name": "X"})", ""), "parameters[0].type: missing"},
        {WithLayers(R"({"name": "X", "type": "float"}, {"name": "X", "type": "int"})", ""),
         "parameters[1].name: duplicate parameter \"X\""},
        {WithLayers(R"({"name": "X", "type": "trigger", "default": true})", ""),
         "parameters[0].default: a trigger has no default"},
        {WithLayers(R"({"name": "X", "type": "int", "default": 1.5})", ""),
         "parameters[0].default: expected a whole number"},
        {WithLayers(R"({"name": "X", "type": "bool", "default": 1})", ""),
         "parameters[0].default: expected true or false"},
        {WithLayers(p, R"({"name": "L"})"), "layers[0].states: a layer needs at least one state"},
        {WithLayers(p, R"({"name": "L", "states": [{"name": "A"}, {"name": "A"}]})"),
         "layers[0].states[1].name: duplicate state \"A\""},
        {WithLayers(p, R"({"name": "L", "defaultState": "Run", "states": [)" + idle + "]}"),
         "layers[0].defaultState: no state \"Run\" in this layer"},
        {WithLayers(p, R"({"name": "L", "states": [)" + idle +
                           R"(]}, {"name": "M", "weight": 2, "states": [)" + idle + "]}"),
         "layers[1].weight: must be between 0 and 1"},
        {WithLayers(p, R"({"name": "L", "states": [{"name": "A", "clip": "Nope"}]})"),
         "layers[0].states[0].clip: no clip \"Nope\" in clips"},
        {WithLayers(p, R"({"name": "L", "states": [{"name": "A", "clip": {"length": 0}}]})"),
         "layers[0].states[0].clip.length: must be above 0"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 2, "method": "M"}]}}]})"),
         "layers[0].states[0].clip.events[0].time: must be between 0 and 1"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 0.5}]}}]})"),
         "layers[0].states[0].clip.events[0].method: missing"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "clip": {"length": 1, "events": [{"time": 0.5, "method": "M", "argument": [1]}]}}]})"),
         "layers[0].states[0].clip.events[0].argument: expected a bool, number or string"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "clip": {"length": 1, "curves": [{"property": "colour", "keys": [{"time": 0, "value": 1}]}]}}]})"),
         "layers[0].states[0].clip.curves[0].property: unknown property \"colour\""},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "clip": {"length": 1, "curves": [{"property": "localScale", "keys": [{"time": 0, "value": 1}]}]}}]})"),
         "layers[0].states[0].clip.curves[0].keys[0].value: expected [x, y, z]"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "clip": {"length": 1, "curves": [{"property": "active", "keys": [{"time": 0.5, "value": true}, {"time": 0.2, "value": false}]}]}}]})"),
         "layers[0].states[0].clip.curves[0].keys[1].time: keys must be in ascending time"},
        {WithLayers(p, R"({"name": "L", "states": [{"name": "A", "speed": -1}]})"),
         "layers[0].states[0].speed: must not be negative"},
        {WithLayers(p, R"({"name": "L", "states": [{"name": "A", "speedParameter": "B"}]})"),
         "layers[0].states[0].speedParameter: no float parameter \"B\""},
        {WithLayers(
             p, R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "Z", "exitTime": 1}]}]})"),
         "layers[0].states[0].transitions[0].to: no state \"Z\" in this layer"},
        {WithLayers(p, R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]})"),
         "layers[0].states[0].transitions[0]: a transition needs conditions or an exit time"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "Q"}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].parameter: no parameter \"Q\""},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "gt", "threshold": 1}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].mode: unknown mode \"gt\""},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "equals", "threshold": 1}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].mode: mode \"equals\" does not apply to parameter "
         "\"F\""},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "B", "mode": "greater", "threshold": 1}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].mode: mode \"greater\" does not apply to "
         "parameter \"B\""},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "T", "mode": "ifNot"}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].mode: mode \"ifNot\" does not apply to parameter "
         "\"T\""},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "less"}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].threshold: missing"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F"}]}]}]})"),
         "layers[0].states[0].transitions[0].conditions[0].mode: missing"},
        {WithLayers(
             p, R"({"name": "L", "states": [)" + idle + R"(], "anyState": [{"to": "Idle", "exitTime": 1}]})"),
         "layers[0].anyState[0].exitTime: unknown field"},
        {WithLayers(
             p,
             R"({"name": "L", "states": [)" + idle +
                 R"(], "anyState": [{"to": "Idle", "duration": -1, "conditions": [{"parameter": "T"}]}]})"),
         "layers[0].anyState[0].duration: must not be negative"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by one case cannot satisfy the next.
        std::string error;
        auto controller = AnimatorController::Parse(c.json, "bad.json", error);
        EXPECT_FALSE(controller) << c.json;
        // rfind with position 0 can match only at the very start, which makes this a prefix test.
        // The parser may add detail after the expected text, but the file name, the path and the
        // start of the message must agree exactly.
        EXPECT_EQ(error.rfind("bad.json: " + c.error, 0), 0u) << "got: " << error;
    }
}

TEST(AnimatorController, LoadNamesAMissingFile) {
    std::string error;
    // A file that cannot be read is reported through the same string as a parse error, with the
    // path first, just as it was passed in.
    EXPECT_FALSE(AnimatorController::Load("/nonexistent/anim/cat.json", error));
    EXPECT_EQ(error, "/nonexistent/anim/cat.json: cannot be read");
}

TEST(AnimatorController, CurvesHoldBoolsAndInterpolateNumbers) {
    // The fields are path, property, kind and keys, each key being a time and three components. A
    // Bool curve uses only x, with 0 for false and 1 for true.
    ClipCurve flag{"", "active", CurveValueKind::Bool, {{0.0f, {0, 0, 0}}, {0.5f, {1, 0, 0}}}};
    // Bool curves do not blend: the value stays 0 up to 0.49 and switches exactly at the key's
    // time, 0.5. Past the last key its value is held.
    EXPECT_EQ(flag.Sample(0.49f).x, 0.0f);
    EXPECT_EQ(flag.Sample(0.5f).x, 1.0f);
    EXPECT_EQ(flag.Sample(9.0f).x, 1.0f);
    ClipCurve scale{"", "localScale", CurveValueKind::Vector3, {{0.2f, {0, 0, 0}}, {0.6f, {2, 4, 8}}}};
    EXPECT_EQ(scale.Sample(0.0f), Vector3(0, 0, 0));
    // 0.4 lies halfway between the keys at 0.2 and 0.6, so each component is half of (2, 4, 8).
    // Times before the first key or after the last take that key's value, as the lines around this
    // one check.
    EXPECT_EQ(scale.Sample(0.4f), Vector3(1, 2, 4));
    EXPECT_EQ(scale.Sample(1.0f), Vector3(2, 4, 8));

    AnimationClip looping{"L", 2.0f, true, {}, {}};
    AnimationClip once{"O", 2.0f, false, {}, {}};
    // Five seconds into a looping clip of length 2 is two full passes and one second more, so 1.
    // The clip that does not loop stops at its length, 2, and below that the time is unchanged.
    EXPECT_FLOAT_EQ(looping.LocalTime(5.0), 1.0f);
    EXPECT_FLOAT_EQ(once.LocalTime(5.0), 2.0f);
    EXPECT_FLOAT_EQ(once.LocalTime(0.5), 0.5f);
}

TEST(AnimatorController, RegisteredPropertiesBecomeValid) {
    const char* json = R"({"layers": [{"name": "L", "states": [{"name": "A", "clip": {"length": 1, "curves": [
        {"path": "Panel", "property": "testAlpha", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}]}}]}]})";
    std::string error;
    // This has to run before Register: it proves that the name is refused until then. No other
    // test here may register "testAlpha", or this line would depend on the order of the tests.
    EXPECT_FALSE(AnimatorController::Parse(json, "panel.json", error));
    // Registering the kind is enough for parsing; the other two members are left empty here. From
    // then on the same JSON is accepted and its curve takes the registered kind.
    CurveProperties::Register("testAlpha", {CurveValueKind::Float, {}, {}});
    auto c = AnimatorController::Parse(json, "panel.json", error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->clips()[0].curves[0].kind, CurveValueKind::Float);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Authors copy from the format notes; their examples must stay valid.
TEST(AnimatorController, FormatNotesExamplesParse) {
    std::ifstream in(std::string(HC_SOURCE_DIR) + "/engine/anim/CONTROLLER_FORMAT.md");
    // Without this check, a file that cannot be opened would look like a document without
    // examples, and only the count at the end would fail.
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    std::string doc = text.str();
    int examples = 0;
    for (size_t at = doc.find("```json\n"); at != std::string::npos; at = doc.find("```json\n", at)) {
        // Skips the opening fence, which is 8 characters long: three backticks, "json" and the
        // newline. The JSON then runs up to the next three backticks.
        at += 8;
        size_t end = doc.find("```", at);
        std::string error;
        EXPECT_TRUE(AnimatorController::Parse(doc.substr(at, end - at), "example", error)) << error;
        ++examples;
        // Continues after the closing fence, so the next search starts in the text between
        // examples.
        at = end + 3;
    }
    // If the fences changed and the search found nothing, the loop would pass without testing
    // anything; the fixed count prevents that. Adding an example to the notes means raising this
    // number.
    EXPECT_EQ(examples, 2);
}

}  // namespace
}  // namespace engine
