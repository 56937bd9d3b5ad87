#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

template <class T>
class TypeBuilder;

// A deformable mesh, drawn like a mesh renderer: its primitive mesh and materials, and the weights of
// its blend shapes (0–100). With no skeleton, a shape deforms the whole mesh: at full weight it moves
// it by its offset and stretches it by its scale change, both in the mesh's own axes.
// Scene fields: "mesh" (empty draws nothing; a primitive name or a model file, as for MeshRenderer), "materials", "blendShapes" (names, which fix the count),
// "blendShapeWeights", "blendShapeOffsets", "blendShapeScales".
class SkinnedMesh : public Renderer {
public:
    static void Reflect(TypeBuilder<SkinnedMesh>& t);

    const std::string& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::string mesh) { mesh_ = std::move(mesh); }
    // As loaded from content: a model file that cannot be read throws ContentError naming it.
    void LoadSharedMesh(const std::string& mesh);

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
    // What shape `index` does at full weight; ignored for an index the mesh does not have.
    void SetBlendShapeDelta(int index, Vector3 offset, Vector3 scale);

    // The weighted sum of the shapes' offsets and of their scale changes, in the mesh's local axes.
    Vector3 DeformOffset() const;
    Vector3 DeformScale() const;

private:
    static Vector3 Weighted(const std::vector<Vector3>& deltas, const std::vector<float>& weights);

    std::string mesh_;
    std::vector<std::string> blendShapes_;
    std::vector<float> weights_;
    std::vector<Vector3> offsets_;
    std::vector<Vector3> scales_;
};

}  // namespace engine
