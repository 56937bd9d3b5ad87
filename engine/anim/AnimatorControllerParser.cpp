/*
 * Turns the JSON text of a controller into an AnimatorController and refuses content that breaks
 * the format's rules. Load reads a file and hands its text to Parse, which runs one
 * AnimatorControllerParser over the JSON tree and fills the controller in place. Parameters are
 * read first, then the shared clips, then the layers, because states, transitions and conditions
 * are stored as indices into what came before. A broken rule throws a ParseFailure from any depth,
 * carrying the path of the field. Parse catches it, writes the error text and returns null, so a
 * half-filled controller is not handed out.
 */
#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/CurveProperties.h"

namespace engine {

namespace {

using nlohmann::json;

// Carries the field path of a failure up to Parse, which turns it into the error text.
struct ParseFailure {
    // Dotted path from the root with array indices, such as layers[0].states[2].clip, or (root)
    // when the document itself is not an object.
    std::string field;
    std::string problem;
};

// Does not return, so the code after a failed check may rely on the checked condition.
[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw ParseFailure{field, problem};
}

// An empty path stands for the root, so its fields appear as "layers" and not ".layers".
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}
std::string Index(const std::string& path, size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Rejects keys outside the allowed list, so a misspelt optional field is an error and not a silent
// default. It also proves that j is an object. Without that, the lookups in the getters would find
// nothing in a number or an array and report its fields as missing or take their defaults.
void CheckKeys(const json& j, const std::string& path, std::initializer_list<const char*> allowed) {
    if (!j.is_object()) Fail(path.empty() ? "(root)" : path, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known =
            std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
        if (!known) Fail(Join(path, it.key()), "unknown field");
    }
}

// The fallback applies only when the key is absent. A key that is present with another type, null
// included, is an error. The other getters below treat their keys the same way.
std::string GetString(const json& j, const std::string& path, const char* key, bool required,
                      std::string fallback = {}) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) Fail(Join(path, key), "missing");
        return fallback;
    }
    if (!it->is_string()) Fail(Join(path, key), "expected a string");
    return it->get<std::string>();
}

// Accepts whole and fractional JSON numbers alike, so 1 and 1.0 give the same float.
float GetNumber(const json& j, const std::string& path, const char* key, bool required, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) Fail(Join(path, key), "missing");
        return fallback;
    }
    if (!it->is_number()) Fail(Join(path, key), "expected a number");
    return it->get<float>();
}

// Both bounds are inclusive. The key is optional here, so a caller that needs it must test for its
// presence first, and a fallback must lie within the bounds because it is checked too.
float GetNumberInRange(const json& j, const std::string& path, const char* key, float fallback, float lo,
                       float hi) {
    float v = GetNumber(j, path, key, false, fallback);
    // Negating the whole test makes a NaN fail as well, since each comparison with it is false.
    // The "must be above 0" and "must not be negative" checks further down are written the same
    // way.
    if (!(v >= lo && v <= hi)) {
        std::ostringstream s;
        s << "must be between " << lo << " and " << hi;
        Fail(Join(path, key), s.str());
    }
    return v;
}

bool GetBool(const json& j, const std::string& path, const char* key, bool fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Fail(Join(path, key), "expected true or false");
    return it->get<bool>();
}

// Null means the key is absent, while an empty array gives a valid pointer, so callers that need
// an element test for both. The pointer refers into j and lasts only as long as the JSON tree
// does.
const json* GetArray(const json& j, const std::string& path, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    if (!it->is_array()) Fail(Join(path, key), "expected an array");
    return &*it;
}

}  // namespace

// Sits outside the unnamed namespace because AnimatorController names
// engine::AnimatorControllerParser as its friend, which is what lets this class write the private
// members. One instance serves one controller, through a single call to Root.
class AnimatorControllerParser {
public:
    explicit AnimatorControllerParser(AnimatorController& c) : c_(c) {}

    void Root(const json& root) {
        CheckKeys(root, "", {"type", "parameters", "clips", "layers"});
        // The type field may be left out, but when present it must match.
        if (root.contains("type") && GetString(root, "", "type", false) != "AnimatorController") {
            Fail("type", "expected \"AnimatorController\"");
        }
        // Parameters must be complete before any layer is read, because conditions and
        // speedParameter look them up by hash and store their index.
        if (const json* params = GetArray(root, "", "parameters")) {
            for (size_t i = 0; i < params->size(); ++i) Parameter((*params)[i], Index("parameters", i));
        }
        if (const json* clips = GetArray(root, "", "clips")) {
            for (size_t i = 0; i < clips->size(); ++i) {
                std::string path = Index("clips", i);
                AnimationClip clip = Clip((*clips)[i], path, true);
                // Compares only with the clips already stored, so the later of two equal names is
                // the one reported.
                for (size_t k = 0; k < c_.clips_.size(); ++k) {
                    if (c_.clips_[k].name == clip.name)
                        Fail(Join(path, "name"), "duplicate clip \"" + clip.name + "\"");
                }
                c_.clips_.push_back(std::move(clip));
            }
        }
        // Marks where the shared clips end. Layers append their inline clips after this point, so
        // with 3 shared clips this stays 3 while the first inline clip takes index 3.
        namedClips_ = c_.clips_.size();
        const json* layers = GetArray(root, "", "layers");
        if (!layers || layers->empty()) Fail("layers", "a controller needs at least one layer");
        // Only the first layer is the base layer, whose weight is fixed.
        for (size_t i = 0; i < layers->size(); ++i) Layer((*layers)[i], Index("layers", i), i == 0);
    }

private:
    void Parameter(const json& j, const std::string& path) {
        CheckKeys(j, path, {"name", "type", "default"});
        AnimatorParameter p;
        p.name = GetString(j, path, "name", true);
        if (p.name.empty()) Fail(Join(path, "name"), "must not be empty");
        p.hash = AnimatorController::StringToHash(p.name);
        // Uniqueness is tested on the hash, because that is the id the lookup map is keyed by and
        // each id can lead to only one parameter.
        if (c_.parameterByHash_.count(p.hash))
            Fail(Join(path, "name"), "duplicate parameter \"" + p.name + "\"");
        std::string type = GetString(j, path, "type", true);
        auto def = j.find("default");
        std::string defPath = Join(path, "default");
        if (type == "float") {
            p.type = AnimatorParameterType::Float;
            p.defaultFloat = GetNumber(j, path, "default", false, 0.0f);
        } else if (type == "int") {
            p.type = AnimatorParameterType::Int;
            // The test looks at how the number is written: 3 passes, while 3.0 is a floating-point
            // value in the JSON library and is refused.
            if (def != j.end() && !def->is_number_integer()) Fail(defPath, "expected a whole number");
            p.defaultInt = def != j.end() ? def->get<int>() : 0;
        } else if (type == "bool") {
            p.type = AnimatorParameterType::Bool;
            p.defaultBool = GetBool(j, path, "default", false);
        } else if (type == "trigger") {
            p.type = AnimatorParameterType::Trigger;
            if (def != j.end()) Fail(defPath, "a trigger has no default");
        } else {
            Fail(Join(path, "type"), "unknown type \"" + type + "\" (expected float, int, bool or trigger)");
        }
        // The size before the push is the index the new parameter will get: with two stored, the
        // third maps to 2. The map and the vector must change together, or ids would lead to the
        // wrong parameter.
        c_.parameterByHash_[p.hash] = static_cast<int>(c_.parameters_.size());
        c_.parameters_.push_back(std::move(p));
    }

    // Reads shared clips and clips written inside a state. Only shared ones need a name, since
    // states refer to them by it; for an inline clip the name may come back empty and State fills
    // it in.
    AnimationClip Clip(const json& j, const std::string& path, bool nameRequired) {
        CheckKeys(j, path, {"name", "length", "loop", "events", "curves"});
        AnimationClip clip;
        clip.name = GetString(j, path, "name", nameRequired);
        // Read before events and curves because their times are checked against it.
        clip.length = GetNumber(j, path, "length", true, 1.0f);
        if (!(clip.length > 0.0f)) Fail(Join(path, "length"), "must be above 0");
        clip.loop = GetBool(j, path, "loop", false);
        if (const json* events = GetArray(j, path, "events")) {
            for (size_t i = 0; i < events->size(); ++i) {
                clip.events.push_back(Event((*events)[i], Index(Join(path, "events"), i), clip.length));
            }
            // Events may be listed in any order in the file but are stored by ascending time. The
            // stable sort keeps events with equal times in file order, which a plain sort would
            // not promise.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        if (const json* curves = GetArray(j, path, "curves")) {
            for (size_t i = 0; i < curves->size(); ++i) {
                clip.curves.push_back(Curve((*curves)[i], Index(Join(path, "curves"), i), clip.length));
            }
        }
        return clip;
    }

    ClipEvent Event(const json& j, const std::string& path, float length) {
        CheckKeys(j, path, {"time", "method", "argument"});
        ClipEvent e;
        // The range check below treats time as optional and would turn a missing one into 0, so
        // presence is tested first. Curve does the same for its keys.
        if (!j.contains("time")) Fail(Join(path, "time"), "missing");
        // An event may sit exactly on the clip's end: with length 2, a time of 2 passes and 2.1
        // fails.
        e.time = GetNumberInRange(j, path, "time", 0.0f, 0.0f, length);
        e.method = GetString(j, path, "method", true);
        if (e.method.empty()) Fail(Join(path, "method"), "must not be empty");
        auto arg = j.find("argument");
        if (arg != j.end()) {
            // The JSON type picks the type held by the variant, so 2 becomes an int and 2.0 a
            // float. The integer test must come before the general number test, which is true for
            // both. Without an argument the variant stays empty.
            if (arg->is_boolean()) {
                e.argument = arg->get<bool>();
            } else if (arg->is_number_integer()) {
                e.argument = arg->get<int>();
            } else if (arg->is_number()) {
                e.argument = arg->get<float>();
            } else if (arg->is_string()) {
                e.argument = arg->get<std::string>();
            } else {
                Fail(Join(path, "argument"), "expected a bool, number or string");
            }
        }
        return e;
    }

    ClipCurve Curve(const json& j, const std::string& path, float length) {
        CheckKeys(j, path, {"path", "property", "keys"});
        ClipCurve curve;
        // An absent path stays empty, which targets the animator's own object.
        curve.path = GetString(j, path, "path", false);
        curve.property = GetString(j, path, "property", true);
        const CurvePropertyAccess* access = CurveProperties::Find(curve.property);
        if (!access) Fail(Join(path, "property"), "unknown property \"" + curve.property + "\"");
        // The property decides the kind, and the kind decides which JSON shape KeyValue accepts,
        // so this must be set before the keys are read.
        curve.kind = access->kind;
        const json* keys = GetArray(j, path, "keys");
        if (!keys || keys->empty()) Fail(Join(path, "keys"), "a curve needs at least one key");
        for (size_t i = 0; i < keys->size(); ++i) {
            std::string keyPath = Index(Join(path, "keys"), i);
            const json& k = (*keys)[i];
            CheckKeys(k, keyPath, {"time", "value"});
            CurveKey key;
            if (!k.contains("time")) Fail(Join(keyPath, "time"), "missing");
            key.time = GetNumberInRange(k, keyPath, "time", 0.0f, 0.0f, length);
            // Unlike events, keys are not sorted: one that is out of order is an error. Equal
            // times are allowed, so 0, 0.5, 0.5 passes and 0.5, 0.2 fails.
            if (!curve.keys.empty() && key.time < curve.keys.back().time) {
                Fail(Join(keyPath, "time"), "keys must be in ascending time");
            }
            if (!k.contains("value")) Fail(Join(keyPath, "value"), "missing");
            key.value = KeyValue(k["value"], Join(keyPath, "value"), curve.kind);
            curve.keys.push_back(key);
        }
        return curve;
    }

    // Packs a value into the shared Vector3 form of a key: true becomes (1, 0, 0), 2.5 becomes
    // (2.5, 0, 0) and [1, 2, 3] fills all three components.
    static Vector3 KeyValue(const json& v, const std::string& path, CurveValueKind kind) {
        switch (kind) {
            case CurveValueKind::Bool:
                if (!v.is_boolean()) Fail(path, "expected true or false");
                return {v.get<bool>() ? 1.0f : 0.0f, 0.0f, 0.0f};
            case CurveValueKind::Float:
                if (!v.is_number()) Fail(path, "expected a number");
                return {v.get<float>(), 0.0f, 0.0f};
            case CurveValueKind::Vector3:
                if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
                    !v[2].is_number()) {
                    Fail(path, "expected [x, y, z]");
                }
                return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
        }
        // Reached only by a kind outside the enum, as each case above returns or throws.
        return {};
    }

    // Builds the layer in a local and appends it last, so the duplicate test below sees only
    // earlier layers. Transitions look up their destinations in that local, which keeps them
    // within one layer.
    void Layer(const json& j, const std::string& path, bool base) {
        CheckKeys(j, path, {"name", "weight", "ikPass", "defaultState", "states", "anyState"});
        AnimatorLayer layer;
        layer.name = GetString(j, path, "name", true);
        if (c_.FindLayer(layer.name) >= 0) Fail(Join(path, "name"), "duplicate layer \"" + layer.name + "\"");
        // A weight on the base layer passes the key check but is not read.
        layer.defaultWeight = base ? 1.0f : GetNumberInRange(j, path, "weight", 1.0f, 0.0f, 1.0f);
        layer.ikPass = GetBool(j, path, "ikPass", false);
        const json* states = GetArray(j, path, "states");
        if (!states || states->empty()) Fail(Join(path, "states"), "a layer needs at least one state");
        // Names first, so transitions may point at later states.
        for (size_t i = 0; i < states->size(); ++i) {
            std::string statePath = Index(Join(path, "states"), i);
            CheckKeys((*states)[i], statePath, {"name", "clip", "speed", "speedParameter", "transitions"});
            AnimatorState s;
            s.name = GetString((*states)[i], statePath, "name", true);
            s.nameHash = AnimatorController::StringToHash(s.name);
            s.fullPathHash = AnimatorController::StringToHash(layer.name + "." + s.name);
            // FindState also compares full path hashes, so a state named "Base.Idle" is refused if
            // layer "Base" already holds "Idle". Otherwise that id would fit two states.
            if (layer.FindState(s.nameHash) >= 0)
                Fail(Join(statePath, "name"), "duplicate state \"" + s.name + "\"");
            layer.states.push_back(std::move(s));
        }
        // The states vector no longer grows in this pass, so the reference handed to State stays
        // valid while the layer is searched.
        for (size_t i = 0; i < states->size(); ++i) {
            State((*states)[i], Index(Join(path, "states"), i), layer, layer.states[i]);
        }
        // Without defaultState the first listed state is used. The lookup takes a bare name or the
        // "Layer.State" form, as does the target of a transition.
        std::string def = GetString(j, path, "defaultState", false, layer.states.front().name);
        layer.defaultState = layer.FindState(AnimatorController::StringToHash(def));
        if (layer.defaultState < 0)
            Fail(Join(path, "defaultState"), "no state \"" + def + "\" in this layer");
        if (const json* any = GetArray(j, path, "anyState")) {
            for (size_t i = 0; i < any->size(); ++i) {
                layer.anyStateTransitions.push_back(
                    Transition((*any)[i], Index(Join(path, "anyState"), i), layer, true));
            }
        }
        c_.layers_.push_back(std::move(layer));
    }

    // Fills in everything but the name and hashes, which Layer has already set along with checking
    // the keys.
    void State(const json& j, const std::string& path, const AnimatorLayer& layer, AnimatorState& s) {
        s.clip = -1;
        auto clip = j.find("clip");
        if (clip != j.end()) {
            std::string clipPath = Join(path, "clip");
            // A string refers to a shared clip and an object defines a clip for this state alone.
            // With no clip field the index stays -1, which marks an empty state.
            if (clip->is_string()) {
                s.clip = FindNamedClip(clip->get<std::string>());
                if (s.clip < 0) Fail(clipPath, "no clip \"" + clip->get<std::string>() + "\" in clips");
            } else if (clip->is_object()) {
                AnimationClip inlineClip = Clip(*clip, clipPath, false);
                // An unnamed inline clip takes the state's name. Inline names are not tested for
                // duplicates, and FindNamedClip does not search them.
                if (inlineClip.name.empty()) inlineClip.name = s.name;
                s.clip = static_cast<int>(c_.clips_.size());
                c_.clips_.push_back(std::move(inlineClip));
            } else {
                Fail(clipPath, "expected a clip name or a clip object");
            }
        }
        s.speed = GetNumber(j, path, "speed", false, 1.0f);
        if (!(s.speed >= 0.0f)) Fail(Join(path, "speed"), "must not be negative");
        if (j.contains("speedParameter")) {
            std::string name = GetString(j, path, "speedParameter", true);
            s.speedParameter = c_.FindParameter(AnimatorController::StringToHash(name));
            // The index must be tested before the type, since -1 would read outside the vector.
            if (s.speedParameter < 0 ||
                c_.parameters_[s.speedParameter].type != AnimatorParameterType::Float) {
                Fail(Join(path, "speedParameter"), "no float parameter \"" + name + "\"");
            }
        }
        if (const json* transitions = GetArray(j, path, "transitions")) {
            for (size_t i = 0; i < transitions->size(); ++i) {
                s.transitions.push_back(
                    Transition((*transitions)[i], Index(Join(path, "transitions"), i), layer, false));
            }
        }
    }

    // Reads a transition out of a state or out of any state. The two kinds allow different keys:
    // exitTime belongs to the first, canTransitionToSelf to the second.
    AnimatorTransition Transition(const json& j, const std::string& path, const AnimatorLayer& layer,
                                  bool any) {
        if (any) {
            CheckKeys(j, path, {"to", "conditions", "duration", "offset", "canTransitionToSelf"});
        } else {
            CheckKeys(j, path, {"to", "conditions", "exitTime", "duration", "offset"});
        }
        AnimatorTransition t;
        std::string to = GetString(j, path, "to", true);
        t.destination = layer.FindState(AnimatorController::StringToHash(to));
        if (t.destination < 0) Fail(Join(path, "to"), "no state \"" + to + "\" in this layer");
        // The presence of the key is what turns the exit time on, so an exitTime of 0 still counts
        // as one.
        if (j.contains("exitTime")) {
            t.hasExitTime = true;
            t.exitTime = GetNumber(j, path, "exitTime", true, 1.0f);
            if (!(t.exitTime >= 0.0f)) Fail(Join(path, "exitTime"), "must not be negative");
        }
        t.duration = GetNumber(j, path, "duration", false, 0.0f);
        if (!(t.duration >= 0.0f)) Fail(Join(path, "duration"), "must not be negative");
        t.offset = GetNumberInRange(j, path, "offset", 0.0f, 0.0f, 1.0f);
        t.canTransitionToSelf = GetBool(j, path, "canTransitionToSelf", false);
        if (const json* conditions = GetArray(j, path, "conditions")) {
            for (size_t i = 0; i < conditions->size(); ++i) {
                t.conditions.push_back(Condition((*conditions)[i], Index(Join(path, "conditions"), i)));
            }
        }
        // With neither, nothing would say when to leave the source. Since exitTime is not a key of
        // any-state transitions, those always need a condition.
        if (t.conditions.empty() && !t.hasExitTime) {
            Fail(path, "a transition needs conditions or an exit time");
        }
        return t;
    }

    // Reads one condition and checks that its mode suits the parameter's type, so a stored
    // condition never pairs, say, "greater" with a bool.
    AnimatorCondition Condition(const json& j, const std::string& path) {
        CheckKeys(j, path, {"parameter", "mode", "threshold"});
        AnimatorCondition c;
        std::string name = GetString(j, path, "parameter", true);
        c.parameter = c_.FindParameter(AnimatorController::StringToHash(name));
        if (c.parameter < 0) Fail(Join(path, "parameter"), "no parameter \"" + name + "\"");
        AnimatorParameterType type = c_.parameters_[c.parameter].type;
        bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // A bool or trigger may leave the mode out and gets "if", so naming just a trigger is a
        // full condition. Floats and ints must state their mode.
        std::string mode = GetString(j, path, "mode", !flag, "if");
        std::string modePath = Join(path, "mode");
        if (mode == "greater") {
            c.mode = ConditionMode::Greater;
        } else if (mode == "less") {
            c.mode = ConditionMode::Less;
        } else if (mode == "equals") {
            c.mode = ConditionMode::Equals;
        } else if (mode == "notEqual") {
            c.mode = ConditionMode::NotEqual;
        } else if (mode == "if") {
            c.mode = ConditionMode::If;
        } else if (mode == "ifNot") {
            c.mode = ConditionMode::IfNot;
        } else {
            Fail(modePath,
                 "unknown mode \"" + mode + "\" (expected greater, less, equals, notEqual, if or ifNot)");
        }
        bool ok = false;
        // Floats take only greater and less, ints take the four comparisons, bools take if and
        // ifNot, and triggers take only if. A new parameter type needs a case here, because ok
        // starts as false and would refuse its conditions.
        switch (type) {
            case AnimatorParameterType::Float:
                ok = c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less;
                break;
            case AnimatorParameterType::Int:
                ok = c.mode != ConditionMode::If && c.mode != ConditionMode::IfNot;
                break;
            case AnimatorParameterType::Bool:
                ok = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
                break;
            case AnimatorParameterType::Trigger:
                ok = c.mode == ConditionMode::If;
                break;
        }
        if (!ok) Fail(modePath, "mode \"" + mode + "\" does not apply to parameter \"" + name + "\"");
        // Comparisons need a threshold. On a bool or trigger one is refused, not ignored.
        if (!flag) {
            c.threshold = GetNumber(j, path, "threshold", true, 0.0f);
        } else if (j.contains("threshold")) {
            Fail(Join(path, "threshold"), "a bool or trigger condition has no threshold");
        }
        return c;
    }

    // Searches only the shared clips, so a state cannot refer by name to a clip written inside
    // another state.
    int FindNamedClip(const std::string& name) const {
        for (size_t i = 0; i < namedClips_; ++i) {
            if (c_.clips_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // Borrowed from Parse, which owns the controller and outlives this parser.
    AnimatorController& c_;
    size_t namedClips_ = 0;
};

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& file,
                                                                    std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        error = file + ": not valid JSON (" + e.what() + ")";
        return nullptr;
    }
    // Held as non-const while the parser fills it and returned as a pointer to const, after which
    // its users can only read it.
    auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    controller->file_ = file;
    try {
        AnimatorControllerParser(*controller).Root(root);
    } catch (const ParseFailure& f) {
        // Gives, for example, anim/cat.controller: layers[0].states[1].clip: no clip "run" in
        // clips.
        error = file + ": " + f.field + ": " + f.problem;
        return nullptr;
    } catch (const json::exception& e) {
        // Numbers out of range for their type and similar value errors.
        error = file + ": " + e.what();
        return nullptr;
    }
    // Drops any text left from an earlier call, so an empty error goes with a successful parse.
    error.clear();
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path,
                                                                   std::string& error) {
    // Binary mode passes the bytes on without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path doubles as the file name in error texts. An empty file gets this far and is
    // reported as invalid JSON.
    return Parse(text.str(), path, error);
}

}  // namespace engine
