#include "progression/dressup/DressupItem.h"

#include "engine/object/SceneObject.h"
#include "progression/dressup/DressupItemStore.h"

namespace {
constexpr int kEquipped = 2;
}

void DressupItem::Reflect(engine::TypeBuilder<DressupItem>& r) {
    // "type" names the component in scene files, so the kind is authored as "itemType".
    r.Field("itemType", &DressupItem::type).Field("id", &DressupItem::id).Field("catId", &DressupItem::catId);
    r.Method("SetItem", &DressupItem::SetItem);
}

void DressupItem::OnStart() {
    SetItem();
}

bool DressupItem::IsEquipped() const {
    return DressupItemStore::State(catId, static_cast<int>(type), id) == kEquipped;
}

void DressupItem::SetItem() {
    gameObject()->SetActive(IsEquipped());
}

HC_REGISTER_TYPE(DressupItem, engine::Behaviour)
