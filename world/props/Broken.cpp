/*
 * Runs the pieces of a shattered prop. The first Initialize records their poses, and each
 * Initialize wakes them; ResetBroken hides and freezes them. The three vectors share one index per
 * piece.
 */
#include "world/props/Broken.h"

#include "engine/object/Transform.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "services/game/ClipsContainer.h"
#include "world/props/ItemPhysics.h"

void Broken::Reflect(engine::TypeBuilder<Broken>& /*r*/) {}

void Broken::SaveData() {
    if (_isDataSaved) return;
    for (ItemPhysics* piece : GetComponentsInChildren<ItemPhysics>()) {
        _pieces.emplace_back(piece);
        _startPositions.push_back(piece->transform()->position());
        _startRotations.push_back(piece->transform()->rotation());
    }
    _isDataSaved = true;
}

void Broken::Initialize() {
    // Must come before the pieces wake, or physics could move them before their poses are saved.
    SaveData();
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    for (auto& piece : _pieces) {
        if (!piece) continue;
        // SetPhysics does nothing until the body and collider are found, and a fresh piece may not
        // have had its OnStart.
        piece->StartManually();
        piece->SetPhysics(true);
    }
    KvSoundManagerEvent::PlayOneShot(ClipsContainer::ObjectBreak());
}

void Broken::ResetBroken() {
    gameObject()->SetActive(false);
    for (size_t i = 0; i < _pieces.size(); ++i) {
        ItemPhysics* piece = _pieces[i].get();
        if (!piece) continue;
        piece->SetPhysics(false);
        piece->transform()->SetPositionAndRotation(_startPositions[i], _startRotations[i]);
    }
}

HC_REGISTER_TYPE(Broken, engine::Behaviour)
