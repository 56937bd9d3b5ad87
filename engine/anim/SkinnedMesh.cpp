/*
 * Holds a mesh name and the blend shapes of a skinned mesh, and sums the weighted shape deltas
 * into one offset and one scale. Names, weights, offsets and scales are separate lists matched by
 * index. Their lengths may differ, so the accessors check or grow a list before they index it.
 */
#include "engine/anim/SkinnedMesh.h"

#include <cmath>

#include "engine/core/Diagnostics.h"
#include "engine/model/ModelLibrary.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

namespace {
constexpr float kFullWeight = 100.0f;
}

void SkinnedMesh::Reflect(TypeBuilder<SkinnedMesh>& t) {
    // Setting this property goes through LoadSharedMesh, so the name is validated before it is
    // stored.
    t.Property("mesh", &SkinnedMesh::sharedMesh, &SkinnedMesh::LoadSharedMesh);
    t.Field("materials", &SkinnedMesh::materials);
    t.Field("castShadows", &SkinnedMesh::castShadows);
    t.Field("blendShapes", &SkinnedMesh::blendShapes_);
    t.Field("blendShapeWeights", &SkinnedMesh::weights_);
    t.Field("blendShapeOffsets", &SkinnedMesh::offsets_);
    t.Field("blendShapeScales", &SkinnedMesh::scales_);
}

void SkinnedMesh::LoadSharedMesh(const std::string& mesh) {
    models::Validate(mesh);
    mesh_ = mesh;
}

int SkinnedMesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Returns a reference, so an index out of range needs a static empty string that outlives the
// call.
const std::string& SkinnedMesh::GetBlendShapeName(int index) const {
    static const std::string none;
    return index >= 0 && index < blendShapeCount() ? blendShapes_[index] : none;
}

float SkinnedMesh::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= blendShapeCount() || static_cast<size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[index];
}

void SkinnedMesh::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= blendShapeCount()) {
        SceneObject* o = gameObject();
        ReportWarning("SkinnedMesh on '" + (o ? o->name() : std::string("?")) + "' has no blend shape " +
                      std::to_string(index));
        return;
    }
    if (weights_.size() < blendShapes_.size()) weights_.resize(blendShapes_.size(), 0.0f);
    // Finite weights are not clamped: 150 applies one and a half times the delta.
    weights_[index] = std::isfinite(weight) ? weight : 0.0f;
}

// Weights stay with their index, not their name, and added shapes start at 0. Offsets and scales
// are not touched, so a new order of names needs its deltas set again.
void SkinnedMesh::SetBlendShapes(std::vector<std::string> names) {
    blendShapes_ = std::move(names);
    weights_.resize(blendShapes_.size(), 0.0f);
}

void SkinnedMesh::SetBlendShapeDelta(int index, Vector3 offset, Vector3 scale) {
    if (index < 0 || index >= blendShapeCount()) return;
    const auto n = static_cast<size_t>(blendShapeCount());
    if (offsets_.size() < n) offsets_.resize(n);
    if (scales_.size() < n) scales_.resize(n);
    offsets_[index] = offset;
    scales_[index] = scale;
}

// Weights are percentages: a delta of 2 at weight 50 adds 1. Entries missing from either list add
// nothing.
Vector3 SkinnedMesh::Weighted(const std::vector<Vector3>& deltas, const std::vector<float>& weights) {
    Vector3 sum;
    for (size_t i = 0; i < deltas.size() && i < weights.size(); ++i)
        sum += deltas[i] * (weights[i] / kFullWeight);
    return sum;
}

Vector3 SkinnedMesh::DeformOffset() const {
    return Weighted(offsets_, weights_);
}

Vector3 SkinnedMesh::DeformScale() const {
    // Scale deltas are relative to 1: 0.5 at weight 50 gives 1.25, and no weights give 1.
    return Vector3::one() + Weighted(scales_, weights_);
}

HC_REGISTER_TYPE(SkinnedMesh, Renderer)

}  // namespace engine
