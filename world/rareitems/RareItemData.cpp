/*
 * Carries a catalogue entry from claim to rented item. A claim first asks the ad service for a
 * rewarded video, and the reward callback then moves the item, unlocks it and plays the effect.
 * The entry also answers whether its item can be offered right now.
 */
#include "world/rareitems/RareItemData.h"

#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/video/VideoClip.h"
#include "services/ads/Ads.h"
#include "world/props/ItemPhysics.h"
#include "world/rareitems/RareItem.h"

void RareItemData::Reflect(engine::TypeBuilder<RareItemData>& r) {
    r.Field("video", &RareItemData::video)
        .Field("name", &RareItemData::name)
        .Field("icon", &RareItemData::icon)
        .Field("item", &RareItemData::item)
        .Field("appearEffect", &RareItemData::appearEffect);
}

bool RareItemData::Offerable() const {
    return item && item->HasRealItem() && item->gameObject()->activeInHierarchy();
}

// The effect and the move wait for the reward, so a failed or skipped video changes nothing in the
// house.
void RareItemData::ClaimItem(engine::Vector3 claimPosition) {
    if (!item || !Ads::ins) return;
    // The callback can outlive this entry, so it holds a Ref and tests it instead of capturing a
    // bare this.
    engine::Ref<RareItemData> self(this);
    Ads::ins->ShowRVideo(
        [self, claimPosition] {
            if (self) self->GrantClaim(claimPosition);
        },
        [] {});
}

void RareItemData::GrantClaim(engine::Vector3 claimPosition) {
    // Checked again, since the item may have gone while the video played.
    if (!item) return;
    // Only a RareItemPickable is moved; another kind of item is unlocked where it stands, while
    // the effect still plays at claimPosition.
    if (auto* pickable = dynamic_cast<RareItemPickable*>(item.get())) {
        if (ItemPhysics* physics = pickable->ItemPhysics()) {
            physics->transform()->SetPosition(claimPosition);
            if (engine::RigidBody* rb = physics->Rb()) {
                rb->SetPosition(claimPosition);
                // Clears earlier motion, so the item does not arrive still moving.
                rb->SetVelocity(engine::Vector3::zero());
            }
        }
    }
    item->UnlockItem();
    KvUtilities::PlayEffectAt(appearEffect.get(), _appearEffect, claimPosition);
}

HC_REGISTER_TYPE(RareItemData, engine::Behaviour)
