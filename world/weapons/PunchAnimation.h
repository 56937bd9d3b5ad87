#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class MeshRenderer;
class SkinnedMesh;
}  // namespace engine

class PunchHit;

// The glove's punch: its worn mesh swells out through blend shape 0 and back, and the hit lands at
// the peak, whatever the cat's attack clip does meanwhile.
class PunchAnimation : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<PunchAnimation>& r);

    void OnStart() override;
    void HitAnimate();
    // Worn (true): the paw's glove shows and the lying one hides; the other way round when false.
    void SetMesh(bool enable);

    engine::Ref<engine::MeshRenderer> pickableMesh;
    engine::Ref<engine::SkinnedMesh> skinnedMesh;
    float blendShapeMaxValue = 60.0f;
    float forwardDuration = 0.5f;
    engine::Ease forwardEase = engine::Ease::OutBounce;
    float backwardDuration = 0.5f;
    engine::Ease backwardEase = engine::Ease::OutBounce;

private:
    engine::TweenHandle TweenWeight(float to, float duration, engine::Ease ease);
    void OnPunchOut();

    engine::Ref<PunchHit> _punchHit;
    engine::TweenHandle _forwardTween;
    engine::TweenHandle _backwardTween;
};
