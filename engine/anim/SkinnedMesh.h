#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

// A deformable mesh as data: which mesh and materials it shows and the weights of its blend shapes
// (0–100). The desktop renderer draws what it can of it.
// Scene fields: "mesh", "materials", "blendShapes" (names, which fix the count), "blendShapeWeights".
class SkinnedMesh : public Component {
public:
    static void Reflect(TypeBuilder<SkinnedMesh>& t);

    const std::string& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::string mesh) { mesh_ = std::move(mesh); }
    const std::vector<std::string>& materials() const { return materials_; }
    void SetMaterials(std::vector<std::string> materials) { materials_ = std::move(materials); }

    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // -1 when the mesh has no shape of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    const std::string& GetBlendShapeName(int index) const;
    // 0 for an index the mesh does not have.
    float GetBlendShapeWeight(int index) const;
    // An index the mesh does not have is logged and ignored.
    void SetBlendShapeWeight(int index, float weight);
    // For meshes built in code.
    void SetBlendShapes(std::vector<std::string> names);

private:
    std::string mesh_;
    std::vector<std::string> materials_;
    std::vector<std::string> blendShapes_;
    std::vector<float> weights_;
};

}  // namespace engine
