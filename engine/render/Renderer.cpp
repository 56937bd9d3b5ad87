/*
 * Settles which material and colour a renderer shows and registers the renderer, outline and light
 * types with their authored fields.
 */
#include "engine/render/Renderer.h"

#include "engine/model/ModelLibrary.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Replaces only the first slot; further materials stay as they are.
void Renderer::SetSharedMaterial(Material* m) {
    if (materials.empty()) {
        materials.emplace_back(m);
    } else {
        materials.front() = m;
    }
}

// The property block overrides the shared material, and white stands in when neither gives a
// colour.
Color Renderer::EffectiveColor() const {
    // Looked up once, which spares later calls the locked name table.
    static const int kColor = Shader::PropertyToID("_Color");
    if (block_.HasProperty(kColor)) return block_.GetColor(kColor);
    return sharedMaterial() ? sharedMaterial()->color : Color::white();
}

void MeshRenderer::SetMesh(const std::string& name) {
    // Checked before the assignment, so a name rejected by an exception leaves the old mesh in
    // place.
    models::Validate(name);
    mesh = name;
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& r) {
    // `mesh` goes through SetMesh, so names read from data are validated too.
    r.Property("mesh", &MeshRenderer::meshName, &MeshRenderer::SetMesh).Field("materials", &MeshRenderer::materials).Field("castShadows", &MeshRenderer::castShadows);
}

void Outline::Reflect(TypeBuilder<Outline>& r) { r.Field("color", &Outline::color).Field("width", &Outline::width); }

void Light::Reflect(TypeBuilder<Light>& r) {
    r.Field("type", &Light::type).Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
}

HC_REGISTER_TYPE(Renderer, Component)
HC_REGISTER_TYPE(MeshRenderer, Renderer)
HC_REGISTER_TYPE(Outline, Component)
HC_REGISTER_TYPE(Light, Component)

}  // namespace engine
