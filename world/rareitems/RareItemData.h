#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class ParticleSystem;
class Sprite;
class Template;
class VideoClip;
}  // namespace engine

class RareItem;

// One catalogue entry of the offers (under the offer manager): the preview clip, name and icon shown
// on the offer panel, the rare item it rents and the effect played where a claimed item appears.
class RareItemData : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<RareItemData>& r);

    // Claim from the offer panel: the rewarded video, and only when its reward is granted the item is
    // rented, brought to `claimPosition` and the appear effect plays there.
    void ClaimItem(engine::Vector3 claimPosition);
    // The reward of a claim, without the video.
    void GrantClaim(engine::Vector3 claimPosition);
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }

    bool IsActive() const { return _isActive; }
    // The entry can be offered: its rare item is in the scene with its real item.
    bool Offerable() const;
    engine::ParticleSystem* AppearEffectInstance() const { return _appearEffect.get(); }

    engine::Ref<engine::VideoClip> video;
    std::string name;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<RareItem> item;
    engine::Ref<engine::Template> appearEffect;

private:
    engine::Ref<engine::ParticleSystem> _appearEffect;
    bool _isActive = false;
};
