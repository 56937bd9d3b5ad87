/*
 * Runs each layer of a controller as a state machine over clip time, without touching a scene.
 * Update cuts a step at fade ends and exit points: it looks for a transition, advances the playing
 * states up to the cut, and goes on with the time left. Play, CrossFade and taken transitions
 * queue their state changes in pendingChanges_, which the layer's next update moves into the
 * report. Parameter values are shared by all layers, while the playing state, fade and weight
 * belong to one layer. Sample only reads this state, so it shows the result of the last Update,
 * Play or CrossFade.
 */
#include "engine/anim/AnimatorEvaluator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Event and exit-time points are matched this far ahead, so sums of float steps that land a hair
// short of a key moment still reach it. Windows stay half-open, so nothing fires twice.
constexpr double kTimeSlack = 1e-5;
// A step chains at most this many transitions (zero-length transitions that point at each other).
constexpr int kMaxHops = 8;
// A looping clip replays at most this many loops of events in one step.
constexpr long kMaxLoopsPerStep = 64;

// Lets a state without a clip go through the same code as the others. The instance is static, so
// pointers to it in samples and reports stay valid.
const AnimationClip& EmptyClip() {
    static const AnimationClip clip{"", 1.0f, true, {}, {}};
    return clip;
}

// Both ends shift by the same slack, so windows that follow each other neither overlap nor leave a
// gap. With windows 0 to 0.5 and 0.5 to 1, a point at 0.5 falls in the first and fails the second,
// which needs more than 0.50001. A fresh window also takes its own start.
bool InWindow(double t, double a, double b, bool fresh) {
    return (fresh ? t >= a : t > a + kTimeSlack) && t <= b + kTimeSlack;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    int h = AnimatorController::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

AnimatorEvaluator::AnimatorEvaluator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Reset();
}

// Default states are entered without a state change being reported, and changes still queued are
// dropped. Each state starts fresh at time 0, so an event at 0 fires on the first advance.
void AnimatorEvaluator::Reset() {
    const auto& params = controller_->parameters();
    values_.assign(params.size(), Value{});
    for (size_t i = 0; i < params.size(); ++i) {
        values_[i].f = params[i].defaultFloat;
        values_[i].i = params[i].defaultInt;
        values_[i].b = params[i].defaultBool;
    }
    const auto& layers = controller_->layers();
    layers_.assign(layers.size(), LayerRun{});
    for (size_t i = 0; i < layers.size(); ++i) {
        layers_[i].current.state = layers[i].defaultState;
        layers_[i].weight = i == 0 ? 1.0f : layers[i].defaultWeight;
    }
    pendingChanges_.clear();
}

// ---- parameters ----

int AnimatorEvaluator::ParameterIndex(int id, AnimatorParameterType type) const {
    int i = controller_->FindParameter(id);
    if (i < 0 || controller_->parameters()[i].type != type) return -1;
    return i;
}

bool AnimatorEvaluator::SetFloat(int id, float value) {
    int i = ParameterIndex(id, AnimatorParameterType::Float);
    if (i >= 0) values_[i].f = value;
    return i >= 0;
}

bool AnimatorEvaluator::SetInteger(int id, int value) {
    int i = ParameterIndex(id, AnimatorParameterType::Int);
    if (i >= 0) values_[i].i = value;
    return i >= 0;
}

bool AnimatorEvaluator::SetBool(int id, bool value) {
    int i = ParameterIndex(id, AnimatorParameterType::Bool);
    if (i >= 0) values_[i].b = value;
    return i >= 0;
}

// The trigger stays set across updates until a transition that tests it is taken, or until
// ResetTrigger.
bool AnimatorEvaluator::SetTrigger(int id) {
    int i = ParameterIndex(id, AnimatorParameterType::Trigger);
    if (i >= 0) values_[i].b = true;
    return i >= 0;
}

bool AnimatorEvaluator::ResetTrigger(int id) {
    int i = ParameterIndex(id, AnimatorParameterType::Trigger);
    if (i >= 0) values_[i].b = false;
    return i >= 0;
}

float AnimatorEvaluator::GetFloat(int id) const {
    int i = ParameterIndex(id, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}

int AnimatorEvaluator::GetInteger(int id) const {
    int i = ParameterIndex(id, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}

bool AnimatorEvaluator::GetBool(int id) const {
    int i = controller_->FindParameter(id);
    if (i < 0) return false;
    auto type = controller_->parameters()[i].type;
    return (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) && values_[i].b;
}

// ---- layers and states ----

float AnimatorEvaluator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[layer].weight;
}

bool AnimatorEvaluator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) return false;
    // NaN needs its own case because std::clamp would pass it through. The base layer ignores the
    // weight but still returns true.
    if (layer > 0) layers_[layer].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
    return true;
}

const AnimatorState& AnimatorEvaluator::StateOf(int layer, int state) const {
    return controller_->layers()[layer].states[state];
}

const AnimationClip& AnimatorEvaluator::ClipOf(const AnimatorState& s) const {
    return s.clip >= 0 ? controller_->clips()[s.clip] : EmptyClip();
}

// Clip seconds per second of play: speed 2 with a parameter of 0.5 gives 1. A negative parameter
// counts as 0 and a non-finite product becomes 0. Advance ignores steps of 0 or less, so time
// never runs backwards.
double AnimatorEvaluator::Rate(int layer, const Playing& p) const {
    const AnimatorState& s = StateOf(layer, p.state);
    double rate = s.speed;
    if (s.speedParameter >= 0) rate *= std::max(0.0f, values_[s.speedParameter].f);
    return std::isfinite(rate) ? rate : 0.0;
}

// `layer` is both input and output: a negative value searches from layer 0 up and is replaced by
// the layer found.
bool AnimatorEvaluator::ResolveLayer(int stateId, int& layer, int& state) const {
    const auto& layers = controller_->layers();
    if (layer >= 0) {
        if (layer >= layerCount()) return false;
        state = layers[layer].FindState(stateId);
        return state >= 0;
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        state = layers[i].FindState(stateId);
        if (state >= 0) {
            layer = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool AnimatorEvaluator::Play(int stateId, int layer, float normalizedTime) {
    int state = 0;
    if (!ResolveLayer(stateId, layer, state)) return false;
    LayerRun& run = layers_[layer];
    // Without a requested time, a state already playing alone is left as it is, and no change is
    // queued.
    if (std::isnan(normalizedTime) && !run.fading && run.current.state == state) return true;
    double nt = std::isnan(normalizedTime) ? 0.0 : std::max(0.0f, normalizedTime);
    int from = run.current.state;
    // Normalized time becomes clip seconds: 1.5 on a 2 second clip starts at 3, in the second
    // loop. Any running fade is dropped.
    run.current = Playing{state, nt * ClipOf(StateOf(layer, state)).length, true};
    run.fading = false;
    pendingChanges_.push_back({layer, from, state});
    return true;
}

bool AnimatorEvaluator::CrossFade(int stateId, float duration, int layer, float normalizedTime) {
    // The negated test sends a NaN duration here too. Passing 0 for an unset time makes Play
    // restart a state that is already playing.
    if (!(duration > 0.0f)) return Play(stateId, layer, std::isnan(normalizedTime) ? 0.0f : normalizedTime);
    int state = 0;
    if (!ResolveLayer(stateId, layer, state)) return false;
    LayerRun& run = layers_[layer];
    if (run.fading) run.current = run.next;  // a fade interrupted by another starts from where it was heading
    double nt = std::isnan(normalizedTime) ? 0.0 : std::max(0.0f, normalizedTime);
    pendingChanges_.push_back({layer, run.current.state, state});
    Enter(layer, Playing{state, nt * ClipOf(StateOf(layer, state)).length, true}, duration);
    return true;
}

// `fading` is set only with a positive duration, which Sample relies on when it divides by
// fadeDuration. During a fade the old state stays in `current` and keeps playing.
void AnimatorEvaluator::Enter(int layer, const Playing& to, double fade) {
    LayerRun& run = layers_[layer];
    if (fade <= 0.0) {
        run.current = to;
        run.fading = false;
        return;
    }
    run.next = to;
    run.fading = true;
    run.fadeElapsed = 0.0;
    run.fadeDuration = fade;
}

AnimatorStateInfo AnimatorEvaluator::Info(int layer, const Playing& p) const {
    const AnimatorState& s = StateOf(layer, p.state);
    const AnimationClip& clip = ClipOf(s);
    AnimatorStateInfo info;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    // Time is not wrapped, so 3 seconds into a 2 second clip reads 1.5.
    info.normalizedTime = static_cast<float>(p.time / clip.length);
    info.length = clip.length;
    info.speed = static_cast<float>(Rate(layer, p));
    info.loop = clip.loop;
    return info;
}

AnimatorStateInfo AnimatorEvaluator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[layer].current);
}

AnimatorStateInfo AnimatorEvaluator::GetNextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[layer];
    return Info(layer, run.fading ? run.next : run.current);
}

bool AnimatorEvaluator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].fading;
}

int AnimatorEvaluator::CurrentState(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].current.state : -1;
}

int AnimatorEvaluator::Sample(int layer, AnimatorClipSample out[2]) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    const LayerRun& run = layers_[layer];
    const AnimationClip& a = ClipOf(StateOf(layer, run.current.state));
    out[0] = {&a, a.LocalTime(run.current.time), 1.0f};
    if (!run.fading) return 1;
    // The two weights add up to 1: 0.1 seconds into a 0.4 second fade gives 0.75 for the current
    // state and 0.25 for the next.
    float w = static_cast<float>(std::clamp(run.fadeElapsed / run.fadeDuration, 0.0, 1.0));
    const AnimationClip& b = ClipOf(StateOf(layer, run.next.state));
    out[0].weight = 1.0f - w;
    out[1] = {&b, b.LocalTime(run.next.time), w};
    return 2;
}

// ---- transitions ----

bool AnimatorEvaluator::Holds(const AnimatorTransition& t) const {
    // All conditions must hold, so a transition without conditions always does.
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[c.parameter];
        bool isInt = controller_->parameters()[c.parameter].type == AnimatorParameterType::Int;
        float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Greater:
                ok = number > c.threshold;
                break;
            case ConditionMode::Less:
                ok = number < c.threshold;
                break;
            case ConditionMode::Equals:
                // Equality compares integers, with the threshold rounded first: 2.6 matches 3.
                ok = v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::NotEqual:
                ok = v.i != static_cast<int>(std::lround(c.threshold));
                break;
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears the triggers a taken transition tested, so one set trigger does not fire again. Layers
// share the values and update in index order, so a trigger used by layer 0 is already clear when
// layer 1 looks.
void AnimatorEvaluator::Consume(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters()[c.parameter].type == AnimatorParameterType::Trigger)
            values_[c.parameter].b = false;
    }
}

void AnimatorEvaluator::Take(int layer, const AnimatorTransition& t) {
    Consume(t);
    LayerRun& run = layers_[layer];
    // Queued before Enter, which overwrites the current state when the duration is 0.
    pendingChanges_.push_back({layer, run.current.state, t.destination});
    const AnimationClip& clip = ClipOf(StateOf(layer, t.destination));
    Enter(layer, Playing{t.destination, static_cast<double>(t.offset) * clip.length, true}, t.duration);
}

// Transitions that apply before any time passes: any-state ones first, then the playing state's
// without an exit time or whose exit time (from 1 on) has been reached.
const AnimatorTransition* AnimatorEvaluator::FindImmediate(int layer) const {
    const AnimatorLayer& def = controller_->layers()[layer];
    const Playing& p = layers_[layer].current;
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        // Without the self check, a condition that stays true would restart the destination state
        // again and again.
        if ((t.destination != p.state || t.canTransitionToSelf) && Holds(t)) return &t;
    }
    double length = ClipOf(StateOf(layer, p.state)).length;
    for (const AnimatorTransition& t : StateOf(layer, p.state).transitions) {
        // An exit time from 1 on is a single moment that stays reached: 1.5 on a 2 second clip is
        // second 3, and a condition that turns true at second 5 still applies at once. Exit times
        // below 1 recur every loop and are left to FindCrossing.
        bool timeOk = !t.hasExitTime || (t.exitTime >= 1.0f && p.time + kTimeSlack >= t.exitTime * length);
        if (timeOk && Holds(t)) return &t;
    }
    return nullptr;
}

// The earliest exit-time transition whose exit point falls in the play window [a, b].
const AnimatorTransition* AnimatorEvaluator::FindCrossing(int layer, double a, double b, bool fresh,
                                                          double& at) const {
    const Playing& p = layers_[layer].current;
    const AnimatorState& s = StateOf(layer, p.state);
    double length = ClipOf(s).length;
    const AnimatorTransition* best = nullptr;
    for (const AnimatorTransition& t : s.transitions) {
        if (!t.hasExitTime) continue;
        double x;
        if (t.exitTime >= 1.0f) {
            x = t.exitTime * length;
        } else {
            // First point (k + exitTime) * length at or after the window start.
            double k = std::max(0.0, std::floor(a / length - t.exitTime));
            // Example: length 2, exit time 0.25, window 3 to 5. k is floor(1.5 - 0.25) = 1, so x
            // starts at 2.5, before the window, and one more loop brings it to 4.5.
            x = (k + t.exitTime) * length;
            while (!InWindow(x, a, b, fresh) && x <= b + kTimeSlack) x += length;
        }
        // The strict order means that of two transitions at the same moment the first listed wins.
        // `at` is written only when one is chosen.
        if (!InWindow(x, a, b, fresh) || (best && x >= at)) continue;
        if (!Holds(t)) continue;
        best = &t;
        at = x;
    }
    return best;
}

void AnimatorEvaluator::Advance(int layer, Playing& p, double clipSeconds, AnimatorStepReport& report) const {
    // `fresh` is left set here, so an event at the start time waits until the state really moves.
    if (clipSeconds <= 0.0) return;
    const AnimationClip& clip = ClipOf(StateOf(layer, p.state));
    double a = p.time;
    double b = p.time + clipSeconds;
    if (!clip.events.empty()) {
        double length = clip.length;
        // Loop k puts an event at k * length + e.time. With length 1 and a window from 0.9 to 2.1,
        // k runs from 0 to 2, and an event at 0.5 fires once, at 1.5. A clip that does not loop
        // has only k = 0.
        long first = clip.loop ? static_cast<long>(std::floor(a / length)) : 0;
        long last = clip.loop ? static_cast<long>(std::floor((b + kTimeSlack) / length)) : 0;
        // Past the limit the oldest loops are skipped and the latest kept.
        first = std::max(first, last - kMaxLoopsPerStep);
        for (long k = first; k <= last; ++k) {
            // Hits follow the list order within a loop, so reporting them in time order needs
            // clip.events sorted by time.
            for (const ClipEvent& e : clip.events) {
                if (InWindow(k * length + e.time, a, b, p.fresh)) {
                    report.events.push_back({layer, p.state, &clip, &e});
                }
            }
        }
    }
    p.time = b;
    p.fresh = false;
}

void AnimatorEvaluator::UpdateLayer(int layer, double dt, AnimatorStepReport& report) {
    LayerRun& run = layers_[layer];
    double remaining = dt;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        // No transition is looked for during a fade; only Play or CrossFade can cut it short.
        if (run.fading) {
            if (remaining <= 0.0) break;
            double step = std::min(remaining, run.fadeDuration - run.fadeElapsed);
            Advance(layer, run.current, step * Rate(layer, run.current), report);
            Advance(layer, run.next, step * Rate(layer, run.next), report);
            run.fadeElapsed += step;
            remaining -= step;
            if (run.fadeElapsed < run.fadeDuration) break;
            // The next state keeps the time it gained while fading in, and what is left of the
            // step goes on in it.
            run.current = run.next;
            run.fading = false;
            continue;
        }
        // Checked before the remaining time, so a step of 0 still takes transitions whose
        // conditions hold.
        if (const AnimatorTransition* t = FindImmediate(layer)) {
            Take(layer, *t);
            continue;
        }
        double rate = Rate(layer, run.current);
        if (remaining <= 0.0 || rate <= 0.0) break;
        double a = run.current.time;
        double b = a + remaining * rate;
        double at = 0.0;
        if (const AnimatorTransition* t = FindCrossing(layer, a, b, run.current.fresh, at)) {
            // Play up to the exit point (its events included); the rest of the step goes on after it.
            Advance(layer, run.current, at - a, report);
            run.current.fresh = false;
            // Clip seconds go back to step seconds through the rate: at rate 2, going from 1 to 2
            // uses 0.5 of a remaining 0.8. The exit point may lie a slack past b, hence the floor
            // at 0.
            remaining = std::max(0.0, remaining - (at - a) / rate);
            Take(layer, *t);
            continue;
        }
        Advance(layer, run.current, b - a, report);
        break;
    }
    // Changes this layer made (here or by Play and CrossFade since the last step) are reported now.
    for (const AnimatorStateChange& c : pendingChanges_) {
        if (c.layer == layer) report.stateChanges.push_back(c);
    }
    // Other layers' changes stay queued for their own turn in the same Update.
    std::erase_if(pendingChanges_, [layer](const AnimatorStateChange& c) { return c.layer == layer; });
}

// A negative or non-finite dt counts as 0, but the layers still run, so queued changes are
// reported. The report is appended to, so the caller clears it between steps.
void AnimatorEvaluator::Update(float dt, AnimatorStepReport& report) {
    double step = std::isfinite(dt) ? std::max(0.0f, dt) : 0.0;
    for (int layer = 0; layer < layerCount(); ++layer) UpdateLayer(layer, step, report);
}

}  // namespace engine
