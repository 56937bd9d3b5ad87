/*
 * Builds the image's render material by copying the base image's material and changing the stencil
 * comparison on the copy, which leaves the source material as it was.
 */
#include "framework/ui/KvCutoutMaskUI.h"

#include "engine/reflect/TypeBuilder.h"

namespace {
constexpr float kNotEqual = 6.0f;
}

int KvCutoutMaskUI::StencilComp() {
    static const int id = engine::Shader::PropertyToID("_StencilComp");
    return id;
}

engine::Asset* KvCutoutMaskUI::materialForRendering() const {
    auto copy = std::make_unique<engine::Material>();
    if (const auto* usual = dynamic_cast<const engine::Material*>(engine::Image::materialForRendering())) {
        copy->color = usual->color;
        copy->texture = usual->texture;
        copy->emission = usual->emission;
        copy->properties = usual->properties;
    }
    // Must follow the copying of properties, which would overwrite it.
    copy->properties.SetFloat(StencilComp(), kNotEqual);
    // Frees the previous copy, so a pointer from an earlier call is no longer valid.
    _cutout = std::move(copy);
    return _cutout.get();
}

HC_REGISTER_TYPE(KvCutoutMaskUI, engine::Image)
