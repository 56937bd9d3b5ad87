/*
 * On enable, reads a stored flag: when it is set the object is destroyed, otherwise the starter
 * items and pet 0 are stored as owned.
 */
#include "progression/dressup/DressupInitializer.h"

#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "progression/dressup/DressupItemStore.h"
#include "progression/dressup/DressupItemTypes.h"
#include "services/economy/PlayerPrefManager.h"

void DressupInitializer::OnEnable() {
    if (engine::Prefs::GetInt(DressFirstTimeKey) != 0) {
        engine::Destroy(gameObject());
        return;
    }
    for (int type = 0; type < DressupItemTypes::kTypeCount; ++type)
        DressupItemStore::SetState(0, type, 0, 2);
    PlayerPrefManager::CurrentDogStatus(0, true, 1);
    // Written last, so a grant cut short is repeated on the next enable.
    engine::Prefs::SetInt(DressFirstTimeKey, 1);
}

HC_REGISTER_TYPE(DressupInitializer, engine::Behaviour)
