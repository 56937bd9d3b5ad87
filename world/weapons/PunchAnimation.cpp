/*
 * Drives one blend shape through two chained tweens, out to the peak and then back to zero. The
 * first tween's completion starts the second and calls the PunchHit found at start, so the blow
 * depends on the swell finishing. A punch restarted before its peak therefore lands one hit, not
 * two.
 */
#include "world/weapons/PunchAnimation.h"

#include "engine/anim/SkinnedMesh.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "world/weapons/WeaponHit.h"

namespace {
constexpr int kPunchShape = 0;
}

void PunchAnimation::Reflect(engine::TypeBuilder<PunchAnimation>& r) {
    r.Field("pickableMesh", &PunchAnimation::pickableMesh)
        .Field("skinnedMesh", &PunchAnimation::skinnedMesh)
        .Field("blendShapeMaxValue", &PunchAnimation::blendShapeMaxValue)
        .Field("forwardDuration", &PunchAnimation::forwardDuration)
        .Field("forwardEase", &PunchAnimation::forwardEase)
        .Field("backwardDuration", &PunchAnimation::backwardDuration)
        .Field("backwardEase", &PunchAnimation::backwardEase)
        .Method("HitAnimate", &PunchAnimation::HitAnimate);
}

void PunchAnimation::OnStart() {
    _punchHit = GetComponent<PunchHit>();
}

void PunchAnimation::HitAnimate() {
    // Without the worn mesh there is no tween, hence no hit either.
    if (!skinnedMesh) return;
    // The return of the last punch is killed too: left running it would keep writing the same shape
    // against the new punch-out.
    _forwardTween.Kill();
    _backwardTween.Kill();
    _forwardTween =
        TweenWeight(blendShapeMaxValue, forwardDuration, forwardEase).OnComplete([this] { OnPunchOut(); });
}

void PunchAnimation::OnPunchOut() {
    _backwardTween.Kill();
    _backwardTween = TweenWeight(0.0f, backwardDuration, backwardEase);
    if (_punchHit) _punchHit->Hit();
}

engine::TweenHandle PunchAnimation::TweenWeight(float to, float duration, engine::Ease ease) {
    engine::Ref<engine::SkinnedMesh> mesh = skinnedMesh;
    // The getter supplies the starting weight: a punch thrown while the shape stands at 30 swells
    // from 30 to 60, not from 0.
    return engine::Tween::To<float>(
               this, [mesh] { return mesh ? mesh->GetBlendShapeWeight(kPunchShape) : 0.0f; },
               [mesh](float w) {
                   // The mesh may go away in mid-tween, so the write checks it.
                   if (mesh) mesh->SetBlendShapeWeight(kPunchShape, w);
               },
               to, duration)
        .SetEase(ease)
        .SetTarget(mesh.get());
}

void PunchAnimation::SetMesh(bool enable) {
    // With either mesh missing nothing is switched, which avoids hiding one glove without showing
    // the other.
    if (!pickableMesh || !skinnedMesh) return;
    pickableMesh->gameObject()->SetActive(!enable);
    skinnedMesh->gameObject()->SetActive(enable);
}

HC_REGISTER_TYPE(PunchAnimation, engine::Behaviour)
