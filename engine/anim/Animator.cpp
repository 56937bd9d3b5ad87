/*
 * Runs an animator on top of an evaluator that is built lazily from the chosen controller. Public
 * calls go through Evaluator(), which rebuilds the evaluator when the controller has changed, so
 * setting a controller only drops the old state. Update advances the evaluator into report_,
 * applies the curves, runs the IK pass and then fires the clip events that the report collected.
 * Hooks and events run other components' code, which may destroy or disable this animator, so the
 * step checks for that after the calls. Unknown ids and missing receivers are logged once instead
 * of on every frame.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <variant>

#include "engine/anim/AnimationModule.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {

MethodArg ToMethodArg(const AnimationEventArgument& a) {
    return std::visit([](const auto& v) -> MethodArg { return v; }, a);
}

}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller_);
    t.Field("speed", &Animator::speed_);
    t.Field("updateMode", &Animator::updateMode_);
    t.Field("applyRootMotion", &Animator::applyRootMotion_);
    // The ByName wrappers are registered because Play and the trigger setters are overloaded, and
    // a method pointer carries no default arguments.
    t.Method("Play", &Animator::PlayByName);
    t.Method("SetTrigger", &Animator::SetTriggerByName);
    t.Method("ResetTrigger", &Animator::ResetTriggerByName);
    t.Method("Rebind", &Animator::Rebind);
}

Animator::Animator() = default;

Animator::~Animator() {
    // The engine or the module may already be gone when the animator is destroyed, so both are
    // checked before unregistering.
    if (Engine::HasCurrent() && Engine::Current().HasModule<AnimationModule>()) {
        Engine::Current().Module<AnimationModule>().Remove(this);
    }
}

void Animator::OnEnable() {
    if (Engine::HasCurrent() && Engine::Current().HasModule<AnimationModule>()) {
        Engine::Current().Module<AnimationModule>().Add(this);
    }
}

void Animator::OnDisable() {
    if (Engine::HasCurrent() && Engine::Current().HasModule<AnimationModule>()) {
        Engine::Current().Module<AnimationModule>().Remove(this);
    }
}

// ---- controller ----

void Animator::SetController(AnimatorControllerAsset* asset) {
    controller_ = asset;
    code_.reset();
    active_.reset();
    evaluator_.reset();
}

// Clears the asset reference because Evaluator() looks at it first and would otherwise ignore the
// controller set here.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = nullptr;
    code_ = std::move(controller);
    active_.reset();
    evaluator_.reset();
}

// Picks the wanted controller, rebuilds the evaluator and curve bindings if it differs from the
// active one, and returns null when there is none. Callers should fetch the pointer anew for each
// operation, since a controller change replaces the evaluator.
AnimatorEvaluator* Animator::Evaluator(bool warn) {
    std::shared_ptr<const AnimatorController> want;
    if (AnimatorControllerAsset* asset = controller_.get()) {
        want = asset->controller();
    } else if (!controller_.dead()) {
        // Reached only when the asset reference is not dead, so an asset that has gone away leaves
        // the animator without a controller instead of falling back to code_.
        want = code_;
    }
    // Comparing pointers also catches an asset that now hands out a different controller object.
    if (want != active_ || (want && !evaluator_)) {
        active_ = want;
        evaluator_ = want ? std::make_unique<AnimatorEvaluator>(want) : nullptr;
        if (want) {
            curves_.Bind(*want);
        } else {
            curves_.Clear();
        }
        // Ids that were unknown to the old controller may exist in the new one, so each may be
        // reported afresh.
        warnedIds_.clear();
        warnedNoController_ = false;
    }
    if (!evaluator_ && warn && !warnedNoController_) {
        warnedNoController_ = true;
        Warn("has no controller");
    }
    return evaluator_.get();
}

const AnimatorController* Animator::runtimeAnimatorController() {
    AnimatorEvaluator* ev = Evaluator(false);
    return ev ? &ev->controller() : nullptr;
}

void Animator::Warn(const std::string& what) {
    SceneObject* o = gameObject();
    ReportWarning("Animator on '" + (o ? o->name() : std::string("?")) + "' " + what);
}

// naming_ is set only while a by-name call runs; a call by id has just the number to show.
std::string Animator::Describe(int id) const {
    return naming_.empty() ? "with id " + std::to_string(id) : "'" + std::string(naming_) + "'";
}

void Animator::WarnParameter(int id, bool ok) {
    // insert().second is false for an id already reported, which limits the log to one line per id
    // until the controller changes. active_ is set here because callers come with a live
    // evaluator.
    if (ok || !warnedIds_.insert(id).second) return;
    Warn("has no parameter of that type " + Describe(id) + " in " + active_->file());
}

void Animator::WarnState(int id, bool ok) {
    if (ok || !warnedIds_.insert(id).second) return;
    Warn("has no state " + Describe(id) + " in " + active_->file());
}

// ---- parameters ----

void Animator::SetFloat(int id, float value) {
    if (AnimatorEvaluator* ev = Evaluator()) WarnParameter(id, ev->SetFloat(id, value));
}

void Animator::SetInteger(int id, int value) {
    if (AnimatorEvaluator* ev = Evaluator()) WarnParameter(id, ev->SetInteger(id, value));
}

void Animator::SetBool(int id, bool value) {
    if (AnimatorEvaluator* ev = Evaluator()) WarnParameter(id, ev->SetBool(id, value));
}

void Animator::SetTrigger(int id) {
    if (AnimatorEvaluator* ev = Evaluator()) WarnParameter(id, ev->SetTrigger(id));
}

void Animator::ResetTrigger(int id) {
    if (AnimatorEvaluator* ev = Evaluator()) WarnParameter(id, ev->ResetTrigger(id));
}

float Animator::GetFloat(int id) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->GetFloat(id) : 0.0f;
}

int Animator::GetInteger(int id) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->GetInteger(id) : 0;
}

bool Animator::GetBool(int id) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->GetBool(id) : false;
}

bool Animator::HasParameter(int id) {
    // Asks without the warning, so probing an animator that has no controller stays silent.
    AnimatorEvaluator* ev = Evaluator(false);
    return ev && ev->controller().FindParameter(id) >= 0;
}

// ---- states and layers ----

void Animator::Play(int stateId, int layer, float normalizedTime) {
    if (AnimatorEvaluator* ev = Evaluator()) WarnState(stateId, ev->Play(stateId, layer, normalizedTime));
}

void Animator::CrossFade(int stateId, float normalizedDuration, int layer, float normalizedTime) {
    AnimatorEvaluator* ev = Evaluator();
    if (!ev) return;
    // Layer -1 leaves the target layer to the evaluator, but a length is needed now, so layer 0
    // supplies it. A fraction of 0.25 on a state 2 seconds long fades over 0.5 seconds.
    int from = layer >= 0 ? layer : 0;
    float seconds = normalizedDuration * ev->GetCurrentStateInfo(from).length;
    WarnState(stateId, ev->CrossFade(stateId, seconds, layer, normalizedTime));
}

void Animator::CrossFadeInFixedTime(int stateId, float seconds, int layer, float normalizedTime) {
    if (AnimatorEvaluator* ev = Evaluator())
        WarnState(stateId, ev->CrossFade(stateId, seconds, layer, normalizedTime));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->GetCurrentStateInfo(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->GetNextStateInfo(layer) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
    AnimatorEvaluator* ev = Evaluator();
    return ev && ev->IsInTransition(layer);
}

int Animator::layerCount() {
    AnimatorEvaluator* ev = Evaluator(false);
    return ev ? ev->layerCount() : 0;
}

std::string Animator::GetLayerName(int layer) {
    AnimatorEvaluator* ev = Evaluator();
    // The range check guards the direct index into the layer list below.
    if (!ev || layer < 0 || layer >= ev->layerCount()) return {};
    return ev->controller().layers()[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->controller().FindLayer(name) : -1;
}

float Animator::GetLayerWeight(int layer) {
    AnimatorEvaluator* ev = Evaluator();
    return ev ? ev->GetLayerWeight(layer) : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    AnimatorEvaluator* ev = Evaluator();
    if (ev && !ev->SetLayerWeight(layer, weight)) Warn("has no layer " + std::to_string(layer));
}

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    lookAt_.weight = Mathf::Clamp01(weight);
    lookAt_.bodyWeight = Mathf::Clamp01(bodyWeight);
    lookAt_.headWeight = Mathf::Clamp01(headWeight);
    lookAt_.eyesWeight = Mathf::Clamp01(eyesWeight);
    lookAt_.clampWeight = Mathf::Clamp01(clampWeight);
}

void Animator::Rebind() {
    if (AnimatorEvaluator* ev = Evaluator(false)) {
        // Curves are bound again after the reset, against the same controller.
        ev->Reset();
        curves_.Bind(ev->controller());
    }
    lookAt_ = {};
}

// ---- stepping ----

void Animator::Update(float deltaTime) {
    // A hook or event called during the step may call Update again; nesting would overwrite
    // report_ and receivers_ while they are being walked.
    if (updating_) {
        Warn("was stepped from inside its own step; ignored");
        return;
    }
    AnimatorEvaluator* ev = Evaluator(false);
    if (!ev || !gameObject()) return;
    // Becomes empty if a callback destroys this animator, which tells the code below not to touch
    // members any more.
    Ref<Animator> self(this);
    updating_ = true;
    // A negative, infinite or NaN speed counts as 0: the step still runs, but time stands still.
    float rate = std::isfinite(speed_) && speed_ > 0.0f ? speed_ : 0.0f;
    report_.Clear();
    ev->Update(deltaTime * rate, report_);
    warnings_.clear();
    curves_.Apply(*transform(), *ev, warnings_);
    for (const std::string& w : warnings_) Warn(w);
    RunIKPass();
    // Leaves before updating_ is written, since that member is gone along with the animator.
    if (!self) return;
    DispatchEvents();
    if (!self) return;
    updating_ = false;
}

void Animator::RunIKPass() {
    const auto& layers = active_->layers();
    bool any = false;
    // One layer with the IK flag is enough to run the pass; otherwise the look-at weights stay as
    // they were.
    for (const AnimatorLayer& l : layers) any = any || l.ikPass;
    if (!any || !isActiveAndEnabled()) return;
    // The goals hold for one frame: a pass that sets nothing leaves the head unturned.
    lookAt_.weight = lookAt_.bodyWeight = lookAt_.eyesWeight = 0.0f;
    Ref<Animator> self(this);
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (!layers[layer].ikPass) continue;
        // Receivers are collected before any is called, because a hook may add or remove
        // components and upset a walk over the live list.
        receivers_.clear();
        for (const auto& c : gameObject()->components()) {
            if ((c->hookMask() & kHookIKPass) && !c->destroyRequested()) receivers_.emplace_back(c.get());
        }
        for (const Ref<Component>& r : receivers_) {
            Component* c = r.get();
            // An earlier receiver may have destroyed or disabled this one since the list was
            // built.
            if (!c || !c->isActiveAndEnabled()) continue;
            int index = static_cast<int>(layer);
            Engine::Guard(c, "OnIKPass", [c, index] { c->OnIKPass(index); });
            if (!self || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::DispatchEvents() {
    // Most of the work below is skipped on steps that pass no event.
    if (report_.events.empty()) return;
    Ref<Animator> self(this);
    // An event may swap the controller; the events point into this one.
    std::shared_ptr<const AnimatorController> keep = active_;
    for (size_t i = 0; i < report_.events.size(); ++i) {
        const ClipEvent& e = *report_.events[i].event;
        MethodArg arg = ToMethodArg(e.argument);
        receivers_.clear();
        for (const auto& c : gameObject()->components()) {
            // A receiver is any component whose reflected type has a method of that name; several
            // may answer the same event. Unlike the IK hooks, it need not be enabled.
            if (!c->destroyRequested() && c->typeInfo() && c->typeInfo()->FindMethod(e.method)) {
                receivers_.emplace_back(c.get());
            }
        }
        // Logged once per method name for the life of the animator, as this set is not cleared
        // with the controller.
        if (receivers_.empty() && warnedMethods_.insert(e.method).second) {
            Warn("fired event '" + e.method + "' of clip '" + report_.events[i].clip->name +
                 "' with no receiver");
        }
        std::string hook = "animation event " + e.method;
        for (const Ref<Component>& r : receivers_) {
            Component* c = r.get();
            if (!c) continue;
            const MethodInfo* m = c->typeInfo()->FindMethod(e.method);
            Engine::Guard(c, hook.c_str(), [m, c, &arg] { m->call(c, arg); });
            // Stops before the next receiver, because receivers_ and report_ belong to the
            // animator that has just been destroyed.
            if (!self) return;
        }
        // Events stop once one of them switches the animator off.
        if (!isActiveAndEnabled()) return;
    }
}

// Takes only the state name, so layer and start time keep Play's defaults: the first layer that
// has the state, and no forced time.
void Animator::PlayByName(const std::string& state) {
    Play(std::string_view(state));
}
void Animator::SetTriggerByName(const std::string& name) {
    SetTrigger(std::string_view(name));
}
void Animator::ResetTriggerByName(const std::string& name) {
    ResetTrigger(std::string_view(name));
}

HC_REGISTER_TYPE(Animator, Behaviour)

}  // namespace engine
