#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/anim/AnimatorCurves.h"
#include "engine/anim/AnimatorEvaluator.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Codec.h"

namespace engine {

template <class T>
class TypeBuilder;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
template <>
struct EnumNames<AnimatorUpdateMode> {
    static constexpr std::array names{"Normal", "UnscaledTime"};
};

// Where the head looks, set during the IK pass; the renderer reads it.
struct AnimatorLookAt {
    Vector3 position;
    float weight = 0.0f;
    float bodyWeight = 0.0f;
    float headWeight = 1.0f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

// Plays a controller on its object: parameters, states, clip events (reflected methods of the
// object's components, called inside the animation phase), curves on child objects and the IK pass.
// Scene field: "controller": {"asset": "anim/cat"}, plus "speed", "updateMode", "applyRootMotion".
class Animator : public Behaviour {
public:
    static void Reflect(TypeBuilder<Animator>& t);
    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    Animator();
    ~Animator() override;

    // The controller asset; setting one restarts the state machine from its defaults.
    AnimatorControllerAsset* controller() const { return controller_.get(); }
    void SetController(AnimatorControllerAsset* asset);
    // For code and tests: a controller that is not an asset file.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    void SetController(std::nullptr_t) { SetController(static_cast<AnimatorControllerAsset*>(nullptr)); }
    // Null without a controller. Its `animationClips()` lists every clip with its length.
    const AnimatorController* runtimeAnimatorController();

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool applyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool value) { applyRootMotion_ = value; }

    // Parameters by name or by id (StringToHash). An unknown parameter or one of another type is
    // logged once per animator and changes nothing; getters then read 0 / false.
    void SetFloat(std::string_view name, float value) {
        Naming n(*this, name);
        SetFloat(StringToHash(name), value);
    }
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value) {
        Naming n(*this, name);
        SetInteger(StringToHash(name), value);
    }
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value) {
        Naming n(*this, name);
        SetBool(StringToHash(name), value);
    }
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name) {
        Naming n(*this, name);
        SetTrigger(StringToHash(name));
    }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) {
        Naming n(*this, name);
        ResetTrigger(StringToHash(name));
    }
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) { return GetFloat(StringToHash(name)); }
    float GetFloat(int id);
    int GetInteger(std::string_view name) { return GetInteger(StringToHash(name)); }
    int GetInteger(int id);
    bool GetBool(std::string_view name) { return GetBool(StringToHash(name)); }
    bool GetBool(int id);
    // Exists with any type.
    bool HasParameter(int id);

    // Jumps to a state (layer -1: the first layer that has it). Without a normalized time a state
    // already playing keeps going; with one it starts there. An unknown state is logged.
    void Play(std::string_view state, int layer = -1, float normalizedTime = AnimatorEvaluator::kNoTime) {
        Naming n(*this, state);
        Play(StringToHash(state), layer, normalizedTime);
    }
    void Play(int stateId, int layer = -1, float normalizedTime = AnimatorEvaluator::kNoTime);
    // Fades over a fraction of the playing state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTime = AnimatorEvaluator::kNoTime) {
        Naming n(*this, state);
        CrossFade(StringToHash(state), normalizedDuration, layer, normalizedTime);
    }
    void CrossFade(int stateId, float normalizedDuration, int layer = -1,
                   float normalizedTime = AnimatorEvaluator::kNoTime);
    // Fades over seconds.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTime = AnimatorEvaluator::kNoTime) {
        Naming n(*this, state);
        CrossFadeInFixedTime(StringToHash(state), seconds, layer, normalizedTime);
    }
    void CrossFadeInFixedTime(int stateId, float seconds, int layer = -1,
                              float normalizedTime = AnimatorEvaluator::kNoTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);

    int layerCount();
    std::string GetLayerName(int layer);
    int GetLayerIndex(std::string_view name);  // -1 when absent
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    // Meant for the IK pass (OnIKPass of the object's components); kept for the renderer.
    void SetLookAtPosition(Vector3 position) { lookAt_.position = position; }
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);
    const AnimatorLookAt& lookAt() const { return lookAt_; }

    // Steps the state machine by `deltaTime` (times speed) now: curves, IK pass, then clip events.
    // The animation module calls it every frame with the clock of the update mode.
    void Update(float deltaTime);
    // Back to the controller's defaults: parameters, layer weights, default states.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Lends the name a by-name call was made with to the warning it may cause.
    struct Naming {
        Naming(Animator& a, std::string_view name) : animator(a) { animator.naming_ = name; }
        ~Naming() { animator.naming_ = {}; }
        Animator& animator;
    };

    AnimatorEvaluator* Evaluator(bool warn = true);
    std::string Describe(int id) const;
    // Reflected by name, so authored callbacks (buttons, events) can drive an animator.
    void PlayByName(const std::string& state);
    void SetTriggerByName(const std::string& name);
    void ResetTriggerByName(const std::string& name);
    void Warn(const std::string& what);
    void WarnParameter(int id, bool ok);
    void WarnState(int id, bool ok);
    void RunIKPass();
    void DispatchEvents();

    Ref<AnimatorControllerAsset> controller_;
    std::shared_ptr<const AnimatorController> code_;    // set by code instead of an asset
    std::shared_ptr<const AnimatorController> active_;  // what the evaluator was built from
    std::unique_ptr<AnimatorEvaluator> evaluator_;
    AnimatorCurves curves_;
    AnimatorStepReport report_;
    AnimatorLookAt lookAt_;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool applyRootMotion_ = false;
    bool updating_ = false;
    bool warnedNoController_ = false;
    std::unordered_set<int> warnedIds_;
    std::unordered_set<std::string> warnedMethods_;
    std::vector<Ref<Component>> receivers_;
    std::vector<std::string> warnings_;
    std::string_view naming_;
};

}  // namespace engine
