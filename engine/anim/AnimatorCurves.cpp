/*
 * Blends the clip curves of the playing states and writes the results to scene objects. Bind gives
 * each distinct path and property pair one slot; Apply folds the layers into the slots in index
 * order, then writes the values. A slot keeps its target and rest value between frames, its value
 * for one Apply and its sums for one layer. Apply does nothing unless the evaluator runs the very
 * controller last bound, so a change of controller needs a new Bind.
 */
#include "engine/anim/AnimatorCurves.h"

#include <map>

#include "engine/anim/CurveProperties.h"
#include "engine/object/SceneObject.h"

namespace engine {

void AnimatorCurves::Clear() {
    slots_.clear();
    slotOf_.clear();
    bound_ = nullptr;
}

void AnimatorCurves::Bind(const AnimatorController& controller) {
    Clear();
    bound_ = &controller;
    std::map<std::pair<std::string, std::string>, int> index;
    const auto& clips = controller.clips();
    slotOf_.resize(clips.size());
    for (size_t c = 0; c < clips.size(); ++c) {
        for (const ClipCurve& curve : clips[c].curves) {
            auto key = std::make_pair(curve.path, curve.property);
            auto it = index.find(key);
            if (it == index.end()) {
                // Clips that animate the same property of the same path share a slot, which lets a
                // fade blend them. The size before push_back is the index of the slot about to be
                // added.
                it = index.emplace(key, static_cast<int>(slots_.size())).first;
                Slot slot;
                slot.path = curve.path;
                slot.property = curve.property;
                slot.access = CurveProperties::Find(curve.property);
                slots_.push_back(std::move(slot));
            }
            // Repeated keys are pushed too, so slotOf_[c] stays parallel to clips[c].curves.
            slotOf_[c].push_back(it->second);
        }
    }
}

SceneObject* AnimatorCurves::Resolve(Transform& root, Slot& slot, std::vector<std::string>& warnings) {
    if (SceneObject* o = slot.target.get()) return o;
    if (slot.missing) return nullptr;
    Transform* t = slot.path.empty() ? &root : root.Find(slot.path);
    SceneObject* o = t ? t->gameObject() : nullptr;
    Vector3 rest;
    if (!o || !slot.access || !slot.access->read || !slot.access->read(*o, rest)) {
        // The failure sticks until the next Bind or Clear, so neither the search nor the warning
        // repeats every frame.
        slot.missing = true;
        warnings.push_back("curve '" + slot.property + "' of '" + (slot.path.empty() ? "(self)" : slot.path) +
                           (o ? "': the object has nothing to animate" : "': no such object"));
        return nullptr;
    }
    slot.target = o;
    slot.rest = rest;
    return o;
}

void AnimatorCurves::AddLayer(int layer, const AnimatorEvaluator& eval, Transform& root,
                              std::vector<std::string>& warnings) {
    float layerWeight = eval.GetLayerWeight(layer);
    if (layer > 0 && layerWeight <= 0.0f) return;
    AnimatorClipSample samples[2];
    int n = eval.Sample(layer, samples);
    const auto& clips = bound_->clips();
    std::vector<int>& used = used_;  // slots this layer animates
    used.clear();
    for (int s = 0; s < n; ++s) {
        const AnimationClip* clip = samples[s].clip;
        // The clip used for a state without one lies outside the controller's array and has no
        // slots; its share stays unfilled.
        if (clips.empty() || clip < clips.data() || clip >= clips.data() + clips.size()) continue;
        size_t c = static_cast<size_t>(clip - clips.data());
        for (size_t k = 0; k < clip->curves.size(); ++k) {
            Slot& slot = slots_[slotOf_[c][k]];
            if (!Resolve(root, slot, warnings)) continue;
            if (!slot.touched) {
                slot.touched = true;
                // Starting from last frame's result instead would let partial weights compound
                // from frame to frame.
                slot.value = slot.rest;
            }
            // A first sample may weigh 0, so layerWeight alone can't show that the slot is new to
            // this layer; bestWeight is negative only before the first sample.
            if (slot.layerWeight == 0.0f && slot.bestWeight < 0.0f) used.push_back(slotOf_[c][k]);
            Vector3 v = clip->curves[k].Sample(samples[s].time);
            slot.layerSum += v * samples[s].weight;
            slot.layerWeight += samples[s].weight;
            if (samples[s].weight > slot.bestWeight) {
                slot.bestWeight = samples[s].weight;
                slot.bestValue = v;
            }
        }
    }
    for (int i : used) {
        Slot& slot = slots_[i];
        if (slot.access->kind == CurveValueKind::Bool) {
            // The state that dominates the fade decides, if the layer weighs at least half.
            if (layerWeight >= 0.5f && slot.bestWeight >= 0.5f) slot.value = slot.bestValue;
        } else {
            // A sample that does not animate the property holds it where the lower layers left it.
            Vector3 layerValue = slot.layerSum + slot.value * (1.0f - slot.layerWeight);
            // Example: value 2, one sample of 10 at weight 0.25, layer weight 0.5. layerValue is
            // 2.5 + 2 * 0.75 = 4 and the result is 3.
            slot.value = Vector3::Lerp(slot.value, layerValue, layerWeight);
        }
        // The next layer relies on these starting values; slots not in `used` still have them.
        slot.layerSum = {};
        slot.layerWeight = 0.0f;
        slot.bestWeight = -1.0f;
    }
}

void AnimatorCurves::Apply(Transform& root, const AnimatorEvaluator& eval,
                           std::vector<std::string>& warnings) {
    if (slots_.empty() || bound_ != &eval.controller()) return;
    for (Slot& slot : slots_) slot.touched = false;
    for (int layer = 0; layer < eval.layerCount(); ++layer) AddLayer(layer, eval, root, warnings);
    for (Slot& slot : slots_) {
        if (!slot.touched) continue;
        SceneObject* o = slot.target.get();
        if (o && slot.access->write) slot.access->write(*o, slot.value);
    }
}

}  // namespace engine
