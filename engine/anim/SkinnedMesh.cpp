#include "engine/anim/SkinnedMesh.h"

#include <cmath>

#include "engine/core/Diagnostics.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void SkinnedMesh::Reflect(TypeBuilder<SkinnedMesh>& t) {
    t.Field("mesh", &SkinnedMesh::mesh_);
    t.Field("materials", &SkinnedMesh::materials_);
    t.Field("blendShapes", &SkinnedMesh::blendShapes_);
    t.Field("blendShapeWeights", &SkinnedMesh::weights_);
}

int SkinnedMesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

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
    weights_[index] = std::isfinite(weight) ? weight : 0.0f;
}

void SkinnedMesh::SetBlendShapes(std::vector<std::string> names) {
    blendShapes_ = std::move(names);
    weights_.resize(blendShapes_.size(), 0.0f);
}

HC_REGISTER_TYPE(SkinnedMesh, Component)

}  // namespace engine
