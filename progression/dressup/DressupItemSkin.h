#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// A skin variant: while enabled it puts its material on the model's mesh.
class DressupItemSkin : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DressupItemSkin>& r);

    void OnEnable() override;

    int id = 0;
    int catId = 0;
    // The model's mesh renderer; the skinned mesh keeps no material asset, its renderer does.
    engine::Ref<engine::Renderer> skinRenderer;
    engine::Ref<engine::Material> skinMat;
};
