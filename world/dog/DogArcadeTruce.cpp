/*
 * Suspends the dog's chase zone around an arcade game. An ActiveGame event starts the truce, a
 * claim or lose button marks the game as over, and OnUpdate then waits for the cat to stay out of
 * the zone before switching it back on. The three steps share _truce, _gameOver and _outsideFor.
 */
#include "world/dog/DogArcadeTruce.h"

#include <cmath>

#include "core/events/RegisterEvent.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "progression/minigames/MiniGamesEndPanel.h"
#include "world/dog/DogChaseArea.h"
#include "world/player/PlayerData.h"

using Korvane::Tools::Events::RegisterEvent;

void DogArcadeTruce::Reflect(engine::TypeBuilder<DogArcadeTruce>& /*r*/) {}

void DogArcadeTruce::OnEnable() {
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void DogArcadeTruce::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void DogArcadeTruce::OnKvEvent(MiniGameEvent e) {
    if (e.Event != MiniGameEvents::ActiveGame) return;
    if (!_zone) _zone = GetComponent<engine::BoxCollider>();
    if (!_area) _area = GetComponent<DogChaseArea>();
    _truce = true;
    // A game started while the last truce is still running out cancels that countdown, and the
    // zone stays off.
    _gameOver = false;
    _outsideFor = 0.0f;
    if (_zone) _zone->SetEnabled(false);
    if (_area) _area->StandDown();
}

void DogArcadeTruce::OnKvEvent(KvUIButtonEvent e) {
    KvUIButton* button = e.ButtonType.get();
    // A dynamic_cast of a null pointer gives null, so an event without a button is ignored, as are
    // presses outside a truce.
    if (_truce && (dynamic_cast<MiniGamesEndClaimButton*>(button) || dynamic_cast<MiniGamesEndLoseButton*>(button)))
        _gameOver = true;
}

bool DogArcadeTruce::CatInside() const {
    engine::Transform* cat = PlayerData::PlayerTransform();
    if (!cat || !_zone) return false;
    // The position is tested in the zone's own space, so a rotated zone works too. A box of size 4
    // along x reaches 2 + 0.3 = 2.3 either side of its centre.
    const engine::Vector3 local = transform()->InverseTransformPoint(cat->position()) - _zone->center();
    const engine::Vector3 half = _zone->size() * 0.5f;
    // With the cat's half-width around it.
    const float pad = 0.3f;
    return std::fabs(local.x) <= half.x + pad && std::fabs(local.y) <= half.y + pad && std::fabs(local.z) <= half.z + pad;
}

void DogArcadeTruce::OnUpdate() {
    if (!_truce || !_gameOver) return;
    // The cat glides on for a moment after its input stops: it must have stayed out a while.
    _outsideFor = CatInside() ? 0.0f : _outsideFor + engine::Time::deltaTime();
    if (_outsideFor < kOutsideSeconds) return;
    _outsideFor = 0.0f;
    _truce = false;
    _gameOver = false;
    if (_zone) _zone->SetEnabled(true);
}

HC_REGISTER_TYPE(DogArcadeTruce, engine::Behaviour)
