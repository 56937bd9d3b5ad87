#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "world/weapons/GrannyTrapDetector.h"

namespace engine {
class AudioClip;
}

class ItemPhysics;

// The mouse trap's sensor: it snaps onto her nearer foot and stops her; a moment later she falls and
// the trap drops off as a live prop.
class MouseTrapDetector : public GrannyTrapDetector {
public:
    static void Reflect(engine::TypeBuilder<MouseTrapDetector>& r);

    void OnStart() override;

    bool hasTrapHit() const { return hasFired(); }

    std::string grannyTrapHitAnimSideInteger = "TrapHitSide";
    std::string grannyTrapHitAnimTrigger = "TrapHit";
    engine::Vector3 positionInFoot{0.0f, 0.32f, 0.14f};
    // Degrees.
    engine::Vector3 rotationInFoot{90.0f, 0.0f, 0.0f};
    float grannyRagdollDelay = 1.0f;
    engine::Ref<engine::AudioClip> grannyTrapHitSound;
    float resetTimer = 5.0f;

protected:
    void Fire(AiRagdollManager& granny, engine::Collider& entering) override;
    void CancelFall() override;

private:
    // -1 when the trap lies on her left, else 1.
    int SideOf(const AiRagdollManager& granny) const;
    void SnapOnto(engine::Transform* foot);
    void DropOffFoot();

    engine::Ref<ItemPhysics> _itemPhysics;
    engine::Ref<engine::Transform> _foot;
};
