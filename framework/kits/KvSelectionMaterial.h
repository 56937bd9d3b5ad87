/*
 * Describes three kinds of selection look and the component that shows them through material
 * property blocks. The settings are plain reflected structs, one per look, and selectionType names
 * the one in use. OnCreate turns that struct into a block; Select and Deselect then hand the
 * renderer the selection block or the default one. OnCreate therefore has to run before either
 * switch, as both blocks are empty until then.
 */
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/kits/KvSelectionBase.h"

// Picks the settings struct to read: the texture, the colour or the combined one.
enum class MaterialSelectionType : int { Texture = 0, Color = 1, Both = 2 };

// Textures are named as the material-property helpers name them.
struct TextureSelection {
    std::string baseTexture;
    // Gates emissionTexture, which has no effect while this is false.
    bool effectEmission = false;
    std::string emissionTexture;

    static void Reflect(engine::StructBuilder<TextureSelection>& r);
};

struct ColorSelection {
    bool transparent = false;
    engine::Color baseColor;
    // Gates emissionColor in the same way.
    bool effectEmission = false;
    engine::Color emissionColor;

    ColorSelection() = default;
    // The parameters share the members' names; inside each pair of parentheses the name means the
    // parameter, outside it the member.
    ColorSelection(bool transparent, engine::Color baseColor, bool effectEmission,
                   engine::Color emissionColor)
        : transparent(transparent),
          baseColor(baseColor),
          effectEmission(effectEmission),
          emissionColor(emissionColor) {}

    static void Reflect(engine::StructBuilder<ColorSelection>& r);
};

// Holds its own copy of every setting instead of nesting the two structs above, so the combined
// look is configured separately.
struct TextureColorSelection {
    bool transparent = false;
    std::string baseTexture;
    engine::Color baseColor;
    bool effectEmission = false;
    std::string emissionTexture;
    engine::Color emissionColor;

    TextureColorSelection() = default;
    // Transparent comes last here but first in ColorSelection's constructor, and bool and colour
    // arguments are easy to misplace between the two. The strings are taken by value and moved
    // into the members.
    TextureColorSelection(std::string baseTexture, engine::Color baseColor, bool effectEmission,
                          std::string emissionTexture, engine::Color emissionColor, bool transparent)
        : transparent(transparent),
          baseTexture(std::move(baseTexture)),
          baseColor(baseColor),
          effectEmission(effectEmission),
          emissionTexture(std::move(emissionTexture)),
          emissionColor(emissionColor) {}

    static void Reflect(engine::StructBuilder<TextureColorSelection>& r);
};

// Swaps a renderer's property block for a selection look, and back to the block it had on waking.
class KvSelectionMaterial : public KvSelectionBase {
public:
    static void Reflect(engine::TypeBuilder<KvSelectionMaterial>& r);

    // A selection type outside MaterialSelectionType throws std::out_of_range.
    void OnCreate() override;
    // Can be repeated without harm: it hands over the same prepared block each time and does not
    // capture the default again.
    void Select() override { ApplyProperties(_selectionMaterialPropertyBlock); }
    void Deselect() override { ApplyProperties(_defaultMaterialPropertyBlock); }
    // The single path to the renderer for both switches, so an override here changes how either
    // block is applied.
    virtual void ApplyProperties(const engine::MaterialPropertyBlock& propertyBlock);

    // Optional; it has to be set before OnCreate for the default block to be captured.
    engine::Ref<engine::Renderer> render;
    // Read while the selection block is built, so a later change does not alter the look.
    MaterialSelectionType selectionType = MaterialSelectionType::Both;
    TextureSelection textureSelectionProperties;
    ColorSelection colorSelectionProperties;
    TextureColorSelection textureColorSelectionProperties;

private:
    // These three tests exclude one another, and a value that fails them all is what makes
    // FillSelectionBlock throw.
    bool IsTextureSelection() const { return selectionType == MaterialSelectionType::Texture; }
    bool IsColorSelection() const { return selectionType == MaterialSelectionType::Color; }
    bool IsTextureColorSelection() const { return selectionType == MaterialSelectionType::Both; }
    void FillSelectionBlock();

    // What the renderer had when OnCreate ran; Deselect restores this and not the state just
    // before Select.
    engine::MaterialPropertyBlock _defaultMaterialPropertyBlock;
    // Built once from the settings and reused by each Select.
    engine::MaterialPropertyBlock _selectionMaterialPropertyBlock;
};
