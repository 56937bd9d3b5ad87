/*
 * Runs the cake's part of the prank on two timers that follow one another. Interacting lights the
 * fuse, starts the give-up timer and sends the granny off; her arrival, heard as a CakeEvent,
 * swaps that timer for the blast countdown. After the blast the prank stays active until ResetCake
 * arrives, while a give-up resets the cake at once. `_isActive` decides whether CakeEvents are
 * heeded, and OnDisable uses it to tell a prank cut short from one that is over.
 */
#include "world/cake/CakeInteractable.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/audio/KvAudioSource.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "world/granny/AiWayPoint.h"
#include "world/granny/CakeGrannyEvent.h"
#include "world/rareitems/CakeRareItemEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void CakeInteractable::Reflect(engine::TypeBuilder<CakeInteractable>& r) {
    r.Field("resetTimeIfGrannyHit", &CakeInteractable::resetTimeIfGrannyHit)
        .Field("grannyResetPoint", &CakeInteractable::grannyResetPoint)
        .Field("grannyStandPoint", &CakeInteractable::grannyStandPoint)
        .Field("fuseEffect", &CakeInteractable::fuseEffect)
        .Field("fuseEffectContainer", &CakeInteractable::fuseEffectContainer)
        .Field("fuseSoundSource", &CakeInteractable::fuseSoundSource)
        .Field("birthdaySoundSource", &CakeInteractable::birthdaySoundSource)
        .Field("blastDelayAfterFuse", &CakeInteractable::blastDelayAfterFuse)
        .Field("blastEffect", &CakeInteractable::blastEffect)
        .Field("blastEffectContainer", &CakeInteractable::blastEffectContainer)
        .Field("blastSound", &CakeInteractable::blastSound)
        .Field("cakeMesh", &CakeInteractable::cakeMesh);
}

void CakeInteractable::OnEnable() { RegisterEvent::KvEventStartListening<CakeEvent>(this); }

void CakeInteractable::OnDisable() {
    RegisterEvent::KvEventStopListening<CakeEvent>(this);
    // Both callbacks hold `this` and act on the cake, so neither may fire once it is disabled.
    _resetTimerTween.Kill();
    _blastTimerTween.Kill();
    if (!_isActive) return;
    // Disabled mid-prank (its rental ended, or its object was hidden): nothing would ever bring it
    // back, so it comes back now, and the granny's side lets go of the prank too.
    StopFuse();
    if (birthdaySoundSource) birthdaySoundSource->Stop();
    if (cakeMesh) cakeMesh->SetActive(true);
    SetInteractCol(true);
    // Cleared before the granny's side is told, because her reset raises ResetCake in return and
    // this cake has already done that work.
    _isActive = false;
    CakeGrannyEvent::ResetCakeGranny();
}

void CakeInteractable::OnInteract() {
    Interactable::OnInteract();
    _isActive = true;
    _resetTimerTween.Kill();
    // Covers the walk only. If she has not arrived after 10 seconds by default, GiveUp ends the
    // prank; her arrival kills the timer.
    _resetTimerTween = engine::Tween::DelayedCall(this, resetTimeIfGrannyHit, [this] { GiveUp(); });
    KvUtilities::PlayEffect(fuseEffect.get(), _fuseEffect, fuseEffectContainer.get());
    if (fuseSoundSource) fuseSoundSource->Play();
    CakeGrannyEvent::MoveGrannyToCake(grannyResetPoint.get(), grannyStandPoint.get());
}

void CakeInteractable::OnKvEvent(CakeEvent kvEventData) {
    // Events raised while this cake is not lit are ignored, so it neither starts a countdown nor
    // resets itself.
    if (!_isActive) return;
    switch (kvEventData.Event) {
        case CakeEvents::GrannyReachedStandPoint:
            _resetTimerTween.Kill();
            if (birthdaySoundSource) birthdaySoundSource->Play();
            _blastTimerTween.Kill();
            // With the default delay the blast comes 2 seconds after her arrival, however long the
            // fuse has burned by then.
            _blastTimerTween = engine::Tween::DelayedCall(this, blastDelayAfterFuse, [this] { Blast(); });
            break;
        case CakeEvents::ResetCake:
            ResetCake();
            break;
    }
}

void CakeInteractable::StopFuse() {
    if (_fuseEffect) _fuseEffect->Stop();
    if (fuseSoundSource) fuseSoundSource->Stop();
}

void CakeInteractable::Blast() {
    StopFuse();
    if (birthdaySoundSource) birthdaySoundSource->Stop();
    KvUtilities::PlayEffect(blastEffect.get(), _blastEffect, blastEffectContainer.get());
    KvSoundManagerEvent::PlayOneShot(blastSound.get());
    // Hidden, but still active: the flag has to stay set for the later ResetCake to get through
    // and bring the cake back.
    if (cakeMesh) cakeMesh->SetActive(false);
    // The container's forward becomes the direction she is thrown in; without a container the
    // cake's own forward is used.
    const engine::Transform* container = blastEffectContainer ? blastEffectContainer.get() : transform();
    CakeGrannyEvent::CakeBlasted(container->forward());
}

void CakeInteractable::GiveUp() {
    StopFuse();
    ResetCake();
    // Uses ResetOnTimer and not ResetCakeGranny, whose handler would raise another ResetCake for a
    // cake that has just been reset.
    CakeGrannyEvent::ResetOnTimer();
}

void CakeInteractable::ResetCake() {
    if (cakeMesh) cakeMesh->SetActive(true);
    SetInteractCol(true);
    // Over before it is told: a rental that ends on hearing it hides the cake, which must not read
    // as a prank cut short.
    _isActive = false;
    CakeRareItemEvent::Reset(this);
}

HC_REGISTER_TYPE(CakeInteractable, Interactable)
