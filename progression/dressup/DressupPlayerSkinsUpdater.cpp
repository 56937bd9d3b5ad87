#include "progression/dressup/DressupPlayerSkinsUpdater.h"

#include "engine/object/SceneObject.h"
#include "progression/dressup/DressupItemTypes.h"
#include "services/economy/PlayerPrefManager.h"

void DressupPlayerSkinsUpdater::Reflect(engine::TypeBuilder<DressupPlayerSkinsUpdater>& r) {
    r.Field("skins", &DressupPlayerSkinsUpdater::skins);
}

void DressupPlayerSkinsUpdater::OnStart() {
    constexpr int kSkin = static_cast<int>(DressupItemTypes::ItemType::Skin);
    for (const auto& skin : skins) {
        if (!skin) continue;
        if (PlayerPrefManager::CurrentActiveItem(skin->catId, kSkin, skin->id, false, 0) == 2)
            skin->gameObject()->SetActive(true);
    }
}

HC_REGISTER_TYPE(DressupPlayerSkinsUpdater, engine::Behaviour)
