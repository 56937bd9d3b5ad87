#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorEvaluator.h"
#include "engine/object/Ref.h"

namespace engine {

class SceneObject;
class Transform;
struct CurvePropertyAccess;

// Writes a controller's clip curves onto the objects they name below the animator. Layers apply in
// order over each property's value from when it was first bound, each blended in by its weight;
// during a fade the two states blend by the fade. Properties no playing state animates are left alone.
class AnimatorCurves {
public:
    // Indexes every curve of the controller; objects are found on first use.
    void Bind(const AnimatorController& controller);
    void Clear();
    bool empty() const { return slots_.empty(); }

    // Samples the playing states and writes the values. A curve target that cannot be found adds
    // one message to `warnings` (once per binding).
    void Apply(Transform& root, const AnimatorEvaluator& eval, std::vector<std::string>& warnings);

private:
    struct Slot {
        std::string path;
        std::string property;
        const CurvePropertyAccess* access = nullptr;
        Ref<SceneObject> target;
        bool missing = false;
        Vector3 rest;
        Vector3 value;  // this frame
        bool touched = false;
        Vector3 layerSum;
        float layerWeight = 0.0f;  // share of the layer's samples that animate it
        float bestWeight = -1.0f;  // bools: the heaviest sample decides
        Vector3 bestValue;
    };

    SceneObject* Resolve(Transform& root, Slot& slot, std::vector<std::string>& warnings);
    void AddLayer(int layer, const AnimatorEvaluator& eval, Transform& root,
                  std::vector<std::string>& warnings);

    std::vector<Slot> slots_;
    std::vector<std::vector<int>> slotOf_;  // [clip][curve] -> slot
    const AnimatorController* bound_ = nullptr;
    std::vector<int> used_;
};

}  // namespace engine
