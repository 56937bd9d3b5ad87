/*
 * Assigns a material to a renderer on every enable and restores nothing on disable, so the variant
 * enabled last decides the look.
 */
#include "progression/dressup/DressupItemSkin.h"

void DressupItemSkin::Reflect(engine::TypeBuilder<DressupItemSkin>& r) {
    r.Field("id", &DressupItemSkin::id)
        .Field("catId", &DressupItemSkin::catId)
        .Field("skinRenderer", &DressupItemSkin::skinRenderer)
        .Field("skinMat", &DressupItemSkin::skinMat);
}

void DressupItemSkin::OnEnable() {
    if (skinRenderer) skinRenderer->SetSharedMaterial(skinMat.get());
}

HC_REGISTER_TYPE(DressupItemSkin, engine::Behaviour)
