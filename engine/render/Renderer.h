#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {

// Something drawn: a primitive or simple mesh with materials. Per-renderer overrides go in a
// property block so shared materials stay untouched.
class Renderer : public Component {
public:
    std::vector<Ref<Material>> materials;
    bool castShadows = true;

    Material* sharedMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
    void SetSharedMaterial(Material* m);
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    // The colour to draw with: the block's "_Color" over the material's.
    Color EffectiveColor() const;

private:
    MaterialPropertyBlock block_;
};

// "mesh" is a primitive name ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad") or a model
// file (.gltf or .glb) under the assets folder: "models/granny.gltf", or "models/granny.gltf#Head" for
// one part of it. Any other name draws as the box.
// Loading content checks the file: a missing or broken one is a content error naming it.
class MeshRenderer : public Renderer {
public:
    std::string mesh = "Box";
    const std::string& meshName() const { return mesh; }
    // Throws ContentError for a model file that cannot be read.
    void SetMesh(const std::string& name);
    static void Reflect(TypeBuilder<MeshRenderer>& r);
};

// The highlight drawn round a hovered prop; its look is content.
class Outline : public Component {
public:
    Color color = Color(1.0f, 0.85f, 0.2f, 1.0f);
    float width = 4.0f;
    static void Reflect(TypeBuilder<Outline>& r);
};

struct LightType {
    enum Value { Directional = 0, Point = 1 };
};

class Light : public Component {
public:
    int type = LightType::Directional;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    static void Reflect(TypeBuilder<Light>& r);
};

}  // namespace engine
