#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // bools only; triggers start unset
};

enum class ConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;  // floats and ints (ints compare against the rounded value)
};

struct AnimatorTransition {
    int destination = 0;                        // state index in the same layer
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    // Normalized time of the source. Below 1 the transition is checked once per loop as the source
    // passes it; from 1 on, whenever the source has reached it.
    float exitTime = 1.0f;
    float duration = 0.0f;             // seconds of cross-fade
    float offset = 0.0f;               // normalized start time of the destination
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;         // hash of the name
    int fullPathHash = 0;     // hash of "Layer.State"
    int clip = -1;            // index into the controller's clips; -1 for an empty state
    float speed = 1.0f;       // >= 0
    int speedParameter = -1;  // float parameter multiplying speed, or -1
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the base layer always weighs 1
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorState> states;                    // at least one
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's

    int FindState(int nameOrFullPathHash) const;
};

// An immutable controller asset, shared by every animator that uses it.
class AnimatorController {
public:
    // Parses a controller; on failure returns null and sets `error` to "<file>: <field>: <problem>".
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& file,
                                                           std::string& error);
    // Reads and parses a file; a missing file is an error naming it.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path, std::string& error);

    // Stable 32-bit hash used for parameter and state ids.
    static int StringToHash(std::string_view name);

    const std::string& file() const { return file_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    const std::vector<AnimationClip>& animationClips() const { return clips_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }

    // -1 when absent.
    int FindParameter(int hash) const;
    int FindLayer(std::string_view name) const;

private:
    friend class AnimatorControllerParser;
    std::string file_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorLayer> layers_;
    std::unordered_map<int, int> parameterByHash_;
};

}  // namespace engine
