/*
 * Collects the darts that hit the board and pushes them off together. A collision sticks the dart
 * and saves it, and reaching the count starts a timer for ResetBoard. That turns the collider off,
 * releases the darts and starts a second timer to turn it on again. Disabling the board cancels
 * both timers.
 */
#include "world/props/DartBoard.h"

#include <algorithm>

#include "core/utilities/KvUtilities.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/tween/Tween.h"
#include "world/props/Dart.h"

void DartBoard::Reflect(engine::TypeBuilder<DartBoard>& r) {
    r.Field("resetOnDartsCount", &DartBoard::resetOnDartsCount)
        .Field("resetBoardDelay", &DartBoard::resetBoardDelay)
        .Field("dartsBackForceOnReset", &DartBoard::dartsBackForceOnReset)
        .Field("reEnableBoardDelay", &DartBoard::reEnableBoardDelay)
        .Method("ResetBoard", &DartBoard::ResetBoard);
}

void DartBoard::OnStart() { KvUtilities::TryGetComponent(transform(), _collider); }

void DartBoard::OnDisable() {
    _resetBoardTween.Kill();
    _reEnableBoardTween.Kill();
}

void DartBoard::OnCollisionEnter(const engine::Collision& collision) {
    Dart* dart = KvUtilities::TryGetComponent<Dart>(collision.transform.get());
    if (!dart || collision.contacts.empty()) return;
    dart->Stick(collision.contacts.front().point);
    SaveDart(dart);
}

void DartBoard::SaveDart(Dart* dart) {
    auto known = std::find_if(_savedDarts.begin(), _savedDarts.end(), [&](const auto& d) { return d.get() == dart; });
    // A dart that touches the board again before the reset counts once.
    if (known != _savedDarts.end()) return;
    _savedDarts.emplace_back(dart);
    // With a count of 3, the first two darts return here and the third starts the delay; a fourth
    // one during the delay restarts it.
    if (static_cast<int>(_savedDarts.size()) < resetOnDartsCount) return;
    _resetBoardTween.Kill();
    _resetBoardTween = engine::Tween::DelayedCall(this, resetBoardDelay, [this] { ResetBoard(); });
}

void DartBoard::ResetBoard() {
    // Off before the push, so the departing darts do not hit the board and stick again.
    SetBoardCollider(false);
    for (auto& dart : _savedDarts)
        if (dart) dart->UnStick(dartsBackForceOnReset);
    _savedDarts.clear();
    _reEnableBoardTween.Kill();
    _reEnableBoardTween = engine::Tween::DelayedCall(this, reEnableBoardDelay, [this] { SetBoardCollider(true); });
}

void DartBoard::SetBoardCollider(bool enable) {
    if (_collider) _collider->SetEnabled(enable);
}

HC_REGISTER_TYPE(DartBoard, engine::Behaviour)
