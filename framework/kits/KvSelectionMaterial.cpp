/*
 * Prepares two property blocks at creation, one read from the renderer and one built from the
 * chosen settings, and later only swaps between them. Building happens once, so selecting costs no
 * more than handing a block to the renderer. The selection type decides which of the three
 * settings structs is read.
 */
#include "framework/kits/KvSelectionMaterial.h"

#include <stdexcept>

#include "core/utilities/KvUtilities.h"

void TextureSelection::Reflect(engine::StructBuilder<TextureSelection>& r) {
    r.Field("baseTexture", &TextureSelection::baseTexture)
        .Field("effectEmission", &TextureSelection::effectEmission)
        .Field("emissionTexture", &TextureSelection::emissionTexture);
}

void ColorSelection::Reflect(engine::StructBuilder<ColorSelection>& r) {
    r.Field("transparent", &ColorSelection::transparent)
        .Field("baseColor", &ColorSelection::baseColor)
        .Field("effectEmission", &ColorSelection::effectEmission)
        .Field("emissionColor", &ColorSelection::emissionColor);
}

void TextureColorSelection::Reflect(engine::StructBuilder<TextureColorSelection>& r) {
    r.Field("transparent", &TextureColorSelection::transparent)
        .Field("baseTexture", &TextureColorSelection::baseTexture)
        .Field("baseColor", &TextureColorSelection::baseColor)
        .Field("effectEmission", &TextureColorSelection::effectEmission)
        .Field("emissionTexture", &TextureColorSelection::emissionTexture)
        .Field("emissionColor", &TextureColorSelection::emissionColor);
}

void KvSelectionMaterial::Reflect(engine::TypeBuilder<KvSelectionMaterial>& r) {
    r.Field("render", &KvSelectionMaterial::render)
        .Field("selectionType", &KvSelectionMaterial::selectionType)
        .Field("textureSelectionProperties", &KvSelectionMaterial::textureSelectionProperties)
        .Field("colorSelectionProperties", &KvSelectionMaterial::colorSelectionProperties)
        .Field("textureColorSelectionProperties", &KvSelectionMaterial::textureColorSelectionProperties);
}

// Both blocks start empty, so a second call does not inherit entries from the first.
void KvSelectionMaterial::OnCreate() {
    _defaultMaterialPropertyBlock = engine::MaterialPropertyBlock();
    _selectionMaterialPropertyBlock = engine::MaterialPropertyBlock();
    // Captures the look to return to. Overrides given to the renderer after this point are not in
    // the block and are lost at the next Deselect. Without a renderer the block stays empty.
    if (render) render->GetPropertyBlock(_defaultMaterialPropertyBlock);
    // Settings changed after this call do not reach the selection look, because nothing else
    // rebuilds the block.
    FillSelectionBlock();
}

// Writes only the chosen look's properties into the selection block. The block is not a copy of
// the default one, so overrides the renderer had before are absent from it unless set here.
void KvSelectionMaterial::FillSelectionBlock() {
    engine::MaterialPropertyBlock& block = _selectionMaterialPropertyBlock;
    if (IsTextureSelection()) {
        const TextureSelection& p = textureSelectionProperties;
        KvUtilities::SetBaseTexture(block, p.baseTexture);
        // Without the emission effect no emission entry is written, and the emission texture
        // setting is ignored.
        if (p.effectEmission) {
            KvUtilities::EnableEmission(block);
            KvUtilities::SetEmissionTexture(block, p.emissionTexture);
        }
    } else if (IsColorSelection()) {
        const ColorSelection& p = colorSelectionProperties;
        KvUtilities::SetBaseColor(block, p.baseColor);
        // The same gate for the colour look: with effectEmission false the block holds the base
        // colour alone.
        if (p.effectEmission) {
            KvUtilities::SetEmissionColor(block, p.emissionColor);
            KvUtilities::EnableEmission(block);
        }
    } else if (IsTextureColorSelection()) {
        // This look has its own struct; values entered in the texture-only and colour-only structs
        // are not merged in. With effectEmission false the block gets a base texture and a base
        // colour; with true, emission is enabled and its texture and colour are added.
        const TextureColorSelection& p = textureColorSelectionProperties;
        KvUtilities::SetBaseTexture(block, p.baseTexture);
        KvUtilities::SetBaseColor(block, p.baseColor);
        if (p.effectEmission) {
            KvUtilities::EnableEmission(block);
            KvUtilities::SetEmissionTexture(block, p.emissionTexture);
            KvUtilities::SetEmissionColor(block, p.emissionColor);
        }
    } else {
        // Thrown out of OnCreate, after the default block has been captured but with the selection
        // block still empty.
        throw std::out_of_range("KvSelectionMaterial.selectionType");
    }
}

// A missing renderer makes both switches do nothing, so the component can stay on an object
// without one.
void KvSelectionMaterial::ApplyProperties(const engine::MaterialPropertyBlock& propertyBlock) {
    if (render) render->SetPropertyBlock(propertyBlock);
}

HC_REGISTER_TYPE(KvSelectionMaterial, KvSelectionBase)
