/*
 * At start, reads the stored state of each listed skin and activates the objects of those in state
 * 2. Activation lets DressupItemSkin::OnEnable put the material on the mesh. Empty entries are
 * skipped.
 */
#include "progression/dressup/DressupPlayerSkinsUpdater.h"

#include "engine/object/SceneObject.h"
#include "progression/dressup/DressupItemStore.h"
#include "progression/dressup/DressupItemTypes.h"

void DressupPlayerSkinsUpdater::Reflect(engine::TypeBuilder<DressupPlayerSkinsUpdater>& r) {
    r.Field("skins", &DressupPlayerSkinsUpdater::skins);
}

void DressupPlayerSkinsUpdater::OnStart() {
    constexpr int kSkin = static_cast<int>(DressupItemTypes::ItemType::Skin);
    for (const auto& skin : skins) {
        if (!skin) continue;
        if (DressupItemStore::State(skin->catId, kSkin, skin->id) == 2)
            skin->gameObject()->SetActive(true);
    }
}

HC_REGISTER_TYPE(DressupPlayerSkinsUpdater, engine::Behaviour)
