#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// What a layer is playing, as the game reads it.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;
    // Loops counted in the integer part; keeps growing past 1 on a clip that does not loop.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of the state's clip
    float speed = 1.0f;   // the state's speed with its multiplier
    bool loop = false;

    // True for the state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

struct AnimatorEventHit {
    int layer = 0;
    int state = 0;  // index in the layer
    const AnimationClip* clip = nullptr;
    const ClipEvent* event = nullptr;
};

struct AnimatorStateChange {
    int layer = 0;
    int from = 0;  // state indices in the layer
    int to = 0;
};

// Filled by one Update; the caller keeps it across frames so its storage is reused.
struct AnimatorStepReport {
    std::vector<AnimatorEventHit> events;
    std::vector<AnimatorStateChange> stateChanges;
    void Clear() {
        events.clear();
        stateChanges.clear();
    }
};

// One clip contributing to a layer's pose: the playing state, and during a cross-fade the next one.
struct AnimatorClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0.0f;    // clip-local seconds
    float weight = 1.0f;  // within the layer
};

// The running state machine of one animator: parameter values and each layer's playing state.
// No scene objects: the Animator component drives it and applies what it reports.
class AnimatorEvaluator {
public:
    static constexpr float kNoTime = std::numeric_limits<float>::quiet_NaN();

    explicit AnimatorEvaluator(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *controller_; }

    // Parameters by hashed name. Setters return false (and change nothing) for an unknown
    // parameter or one of another type; getters then read 0 / false.
    bool SetFloat(int id, float value);
    bool SetInteger(int id, int value);
    bool SetBool(int id, bool value);
    bool SetTrigger(int id);
    bool ResetTrigger(int id);
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;  // also reads whether a trigger is set

    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    // Clamped to [0, 1]; the base layer stays at 1. False for a layer that does not exist.
    bool SetLayerWeight(int layer, float weight);

    // Jumps to a state (layer -1: the first layer that has it). Without a normalized time a state
    // already playing keeps going; otherwise it starts at that time (0 when unset). False when absent.
    bool Play(int stateId, int layer = -1, float normalizedTime = kNoTime);
    // Fades from the playing state to another over `duration` seconds.
    bool CrossFade(int stateId, float duration, int layer = -1, float normalizedTime = kNoTime);

    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The state being faded in; equals the current state when no fade runs.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int CurrentState(int layer) const;

    // Advances every layer by dt seconds (already multiplied by the animator's speed): takes the
    // transitions that apply, and reports each clip event passed (once per pass, per loop) and each
    // state change, in time order within a layer.
    void Update(float dt, AnimatorStepReport& report);

    // The clips a layer's pose is made of right now (one, or two while fading). Returns the count.
    int Sample(int layer, AnimatorClipSample out[2]) const;

    // Back to the controller's defaults: parameters, weights and default states.
    void Reset();

private:
    struct Playing {
        int state = 0;
        double time = 0.0;  // unwrapped clip seconds
        bool fresh = true;  // nothing advanced since entering: the start time itself still counts
    };
    struct LayerRun {
        Playing current;
        Playing next;
        bool fading = false;
        double fadeElapsed = 0.0;
        double fadeDuration = 0.0;
        float weight = 1.0f;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;  // bools and triggers
    };

    const AnimatorState& StateOf(int layer, int state) const;
    const AnimationClip& ClipOf(const AnimatorState& s) const;
    double Rate(int layer, const Playing& p) const;
    int ParameterIndex(int id, AnimatorParameterType type) const;
    bool Holds(const AnimatorTransition& t) const;
    void Consume(const AnimatorTransition& t);
    void Enter(int layer, const Playing& to, double fade);
    void Take(int layer, const AnimatorTransition& t);
    const AnimatorTransition* FindImmediate(int layer) const;
    const AnimatorTransition* FindCrossing(int layer, double a, double b, bool fresh, double& at) const;
    void Advance(int layer, Playing& p, double clipSeconds, AnimatorStepReport& report) const;
    void UpdateLayer(int layer, double dt, AnimatorStepReport& report);
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    bool ResolveLayer(int stateId, int& layer, int& state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<AnimatorStateChange> pendingChanges_;
};

}  // namespace engine
