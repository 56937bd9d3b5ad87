/*
 * Runs a course of rings that are passed one at a time. MgRingDetector turns the player's entry
 * into an MgRingsEvent, and MgRings answers by hiding the current ring, raising the count and
 * showing the next, or by announcing completion when none is left. The count doubles as the index
 * of the current ring, so changing one changes the other.
 */
#include "progression/minigames/MgRings.h"

#include "core/events/RegisterEvent.h"
#include "core/utilities/KvUtilities.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/minigames/MiniGamesHudEvents.h"
#include "world/player/PlayerMovement.h"

using Korvane::Tools::Events::RegisterEvent;

void MgRing::Reflect(engine::TypeBuilder<MgRing>& r) {
    r.Field("hudElement", &MgRing::hudElement);
}

void MgRing::Show(bool on) {
    gameObject()->SetActive(on);
    if (hudElement) hudElement->SetActive(on);
}

void MgRingDetector::OnTriggerEnter(engine::Collider& other) {
    // The player is looked for on the rigid body's object, since the touching collider may sit on
    // a child of it; a collider without a body is ignored.
    engine::RigidBody* body = other.attachedRigidbody();
    if (!body || !body->gameObject()->GetComponent<PlayerMovement>()) return;
    MgRingsEvent::RingDetected();
}

void MgRings::Reflect(engine::TypeBuilder<MgRings>& r) {
    r.Field("collectEffect", &MgRings::collectEffect).Field("collectSound", &MgRings::collectSound);
}

void MgRings::OnEnable() {
    RegisterEvent::KvEventStartListening<MgRingsEvent>(this);
}

void MgRings::OnDisable() {
    RegisterEvent::KvEventStopListening<MgRingsEvent>(this);
}

void MgRings::OnKvEvent(MgRingsEvent /*kvEventData*/) {
    // The event names no ring, so the pass is credited to whichever ring is current.
    RatDetected();
}

void MgRings::EnsureRings() {
    // The flag, not the list, marks the search as done, so rings are not added twice and an empty
    // result is not searched for again.
    if (_collected) return;
    _collected = true;
    for (MgRing* ring : gameObject()->GetComponentsInChildren<MgRing>(true)) _rings.emplace_back(ring);
    _ringsDetectTarget = static_cast<int>(_rings.size());
}

MgRing* MgRings::CurrentRing() const {
    // With three rings the counts 0 to 2 pick a ring, and 3, reached after the last pass, gives
    // null.
    if (_ringsDetectCount < 0 || _ringsDetectCount >= static_cast<int>(_rings.size())) return nullptr;
    return _rings[static_cast<size_t>(_ringsDetectCount)].get();
}

void MgRings::Active() {
    EnsureRings();
    for (auto& ring : _rings) {
        if (ring) ring->Show(false);
    }
    _ringsDetectCount = 0;
    if (MgRing* first = CurrentRing()) first->Show(true);
    MiniGamesUpdateCounterUIEvent::ActiveCounterUIWithTarget(_ringsDetectTarget);
}

void MgRings::DeActive() {
    for (auto& ring : _rings) {
        if (ring) ring->Show(false);
    }
    _ringsDetectCount = 0;
}

// A pass after the last ring (a second report in the same step) counts nothing.
void MgRings::RatDetected() {
    MgRing* passed = CurrentRing();
    if (!passed) return;
    passed->Show(false);
    _ringsDetectCount += 1;
    KvUtilities::PlayEffectAt(collectEffect.get(), _collectEffect, passed->transform()->position());
    MiniGamesUpdateCounterUIEvent::UpdateCounterUI(_ringsDetectCount);
    KvSoundManagerEvent::PlayOneShot(collectSound.get());
    // The count has already gone up, so this asks for the following ring; null means the course is
    // finished.
    if (MgRing* next = CurrentRing()) {
        next->Show(true);
    } else {
        MgSkyRingGameEvent::AllRingsCollected();
    }
}

HC_REGISTER_TYPE(MgRing, engine::Behaviour)
HC_REGISTER_TYPE(MgRingDetector, engine::Behaviour)
HC_REGISTER_TYPE(MgRings, engine::Behaviour)
