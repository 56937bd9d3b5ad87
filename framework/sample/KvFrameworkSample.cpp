/*
 * Runs a small playable scene on top of the level flow. While a level is in progress, each update
 * sends the mouse on its next leg and runs the clock down; a pounce or an empty clock then reports
 * the result to the level manager. Level wins and treat spawns are observables, one of which the
 * count tracker turns into quest progress. The relay turns click events into select and deselect
 * calls, and the settings object swaps its values into the game manager on enable and puts the old
 * ones back on disable.
 */
#include "framework/sample/KvFrameworkSample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/events/RegisterEvent.h"
#include "engine/math/Random.h"
#include "engine/object/Objects.h"
#include "engine/reflect/Codec.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/flow/KvGameManager.h"
#include "framework/flow/KvLevelManager.h"
#include "framework/kits/KvSelectableObject.h"
#include "framework/kits/KvUserData.h"

using Korvane::Tools::Events::RegisterEvent;

template <>
struct engine::EnumNames<KvSampleCountTracker::Counts> {
    // Listed in the order of the enum's values, 0 and 1; keep both lists in step.
    static constexpr std::array names{"LevelWins", "TreatsSpawned"};
};

void KvSampleMouseLevel::Reflect(engine::TypeBuilder<KvSampleMouseLevel>& r) {
    r.Field("mouse", &KvSampleMouseLevel::mouse)
        .Field("burrowA", &KvSampleMouseLevel::burrowA)
        .Field("burrowB", &KvSampleMouseLevel::burrowB)
        .Field("bendsAtoB", &KvSampleMouseLevel::bendsAtoB)
        .Field("reachRing", &KvSampleMouseLevel::reachRing)
        .Field("inReachMark", &KvSampleMouseLevel::inReachMark)
        .Field("timerText", &KvSampleMouseLevel::timerText)
        .Field("reachRadius", &KvSampleMouseLevel::reachRadius)
        .Field("runSeconds", &KvSampleMouseLevel::runSeconds)
        .Field("timeLimit", &KvSampleMouseLevel::timeLimit);
    r.Method("Pounce", &KvSampleMouseLevel::Pounce);
}

// The leaderboard entry needs a profile: a guest stands in until the player saves one.
void KvSampleMouseLevel::OnStart() {
    KvUserData::AssignGuestUser();
    // Lets TimeLeft() report the full limit before the level is in progress.
    _timeLeft = timeLimit;
    if (inReachMark) inReachMark->SetActive(false);
}

// Also false when there is no level manager, so OnUpdate and Pounce use Instance() without a null
// test of their own once this has returned true.
bool KvSampleMouseLevel::Running() const {
    KvLevelManager* levels = KvLevelManager::Instance();
    return levels && levels->LevelState() == KvLevelState::Progress;
}

bool KvSampleMouseLevel::InReach() const {
    if (!mouse || !reachRing) return false;
    engine::Vector3 d = mouse->transform()->position() - reachRing->position();
    // Height is dropped, so reach is a flat distance. An offset of (0.3, 2, 0.4) counts as 0.5,
    // which is inside the default radius of 0.55; a mouse exactly on the radius is in reach too.
    d.y = 0.0f;
    return d.magnitude() <= reachRadius;
}

// One run from one burrow to the other along the bends (reversed on the way back).
void KvSampleMouseLevel::RunLeg() {
    // With a part missing or fewer than two bends no leg starts and the direction stays as it was;
    // OnUpdate simply asks again on the next frame.
    if (!mouse || !burrowA || !burrowB || bendsAtoB.size() < 2) return;
    // Reversed as a copy, so bendsAtoB keeps its order from A to B for the legs that follow.
    std::vector<engine::Ref<engine::Transform>> bends = bendsAtoB;
    if (!_towardB) std::reverse(bends.begin(), bends.end());
    mouse->usePhysics = false;
    mouse->duration = runSeconds;
    mouse->SetupBezier(_towardB ? burrowA.get() : burrowB.get(), _towardB ? burrowB.get() : burrowA.get(), bends);
    // Flipped only after a leg was set up, so the next one starts at the burrow where this one
    // ends.
    _towardB = !_towardB;
}

// The mark follows the mouse after everything has moved this frame.
void KvSampleMouseLevel::OnLateUpdate() {
    // Running() is part of the test so that the mark goes out when the level ends with the mouse
    // still inside the ring.
    if (inReachMark) inReachMark->SetActive(Running() && InReach());
}

void KvSampleMouseLevel::OnUpdate() {
    const bool running = Running();
    if (!running) return;
    // The first running frame takes timeLimit again, so a limit changed after OnStart still
    // applies.
    if (!_started) {
        _started = true;
        _timeLeft = timeLimit;
    }
    // Waits for the current flight to end; calling RunLeg in mid-flight would set up a new curve
    // from a burrow and cut the leg short.
    if (mouse && !mouse->IsFlying()) RunLeg();
    _timeLeft = std::max(0.0f, _timeLeft - engine::Time::deltaTime());
    if (timerText) {
        char text[32];
        // Rounded up, so 9.2 seconds left reads "10 s", 0.3 reads "1 s", and "0 s" shows only when
        // the time is really up.
        std::snprintf(text, sizeof text, "%.0f s", std::ceil(_timeLeft));
        timerText->SetText(text);
    }
    if (_timeLeft <= 0.0f) {
        if (mouse) mouse->Stop();
        KvLevelManager::Instance()->LevelFailed();
    }
}

void KvSampleMouseLevel::Pounce() {
    if (!Running()) return;
    // Read before the mouse is stopped, so the result rests on where it was at the moment of the
    // pounce.
    const bool caught = InReach();
    if (mouse) mouse->Stop();
    if (caught) {
        KvLevelManager::Instance()->LevelComplete();
    } else {
        KvLevelManager::Instance()->LevelFailed();
    }
}

void KvSampleTreatSpawner::Reflect(engine::TypeBuilder<KvSampleTreatSpawner>& r) {
    r.Field("radius", &KvSampleTreatSpawner::radius).Field("maxTreats", &KvSampleTreatSpawner::maxTreats);
    r.Method("SpawnTreat", &KvSampleTreatSpawner::SpawnTreat);
}

void KvSampleTreatSpawner::SpawnTreat() {
    if (templatesToSpawn.empty()) return;
    const int index = engine::Random::Range(0, static_cast<int>(templatesToSpawn.size()));
    // A point in the unit circle scaled by radius; its y becomes the world z, so treats stay at
    // the spawner's height. With radius 0.8, the point (0.5, -0.5) gives the offset (0.4, 0,
    // -0.4).
    const engine::Vector2 spot = engine::Random::insideUnitCircle() * radius;
    const engine::Vector3 at = transform()->position() + engine::Vector3{spot.x, 0.0f, spot.y};
    engine::SceneObject* treat = Spawn(at, engine::Quaternion::identity(), gameObject(), index);
    _treats.emplace_back(treat);
    ++_spawned;
    // At least one treat is kept, even with maxTreats at zero or below. With 6, the seventh spawn
    // removes the first; the loop also catches up when maxTreats was lowered between spawns.
    while (static_cast<int>(_treats.size()) > std::max(1, maxTreats)) {
        // The list is in spawn order, so the front is the oldest. If that treat is already gone,
        // only its entry is dropped.
        if (engine::SceneObject* oldest = _treats.front().get()) engine::Destroy(oldest);
        _treats.erase(_treats.begin());
    }
    // Comes last, so listeners see the new count and the trimmed list.
    onTreatSpawned.Invoke();
}

void KvSampleSelectRelay::Reflect(engine::TypeBuilder<KvSampleSelectRelay>&) {}

void KvSampleSelectRelay::OnEnable() {
    RegisterEvent::KvEventStartListening<KvClickToSelectEvent>(this);
}

void KvSampleSelectRelay::OnDisable() {
    RegisterEvent::KvEventStopListening<KvClickToSelectEvent>(this);
}

void KvSampleSelectRelay::OnKvEvent(KvClickToSelectEvent e) {
    // Other event types, and events without an object, leave the current selection as it is.
    if (e.EventType != ClickToSelectEventType::OnSelection || !e.SceneObject) return;
    // A second pick of the selected object does nothing, so it is not deselected and selected
    // again.
    if (_selected.get() == e.SceneObject.get()) return;
    if (engine::SceneObject* previous = _selected.get()) {
        if (auto* part = previous->GetComponent<KvSelectableObject>()) part->Deselect();
    }
    // Remembered even when the object has no selectable part, so the next pick is still compared
    // with it.
    _selected = e.SceneObject;
    if (auto* part = _selected->GetComponent<KvSelectableObject>()) part->Select();
}

void KvSampleCountTracker::Reflect(engine::TypeBuilder<KvSampleCountTracker>& r) {
    r.Field("counts", &KvSampleCountTracker::counts).Field("target", &KvSampleCountTracker::target);
}

// Starts from the stored progress, so a restart goes on counting where the last run stopped.
void KvSampleCountTracker::Init() {
    // Turns the stored fraction back into a count. With target 3, a stored 0.6666 gives 1.9998 and
    // rounds to 2, where cutting off the decimals would lose a step.
    if (Objective()) _count = static_cast<int>(std::lround(Objective()->currentProgress * static_cast<float>(target)));
    // A repeated Init reads the count again but does not add a second listener.
    if (_listening) return;
    _listening = true;
    if (counts == Counts::LevelWins) {
        KvLevelManager::onLevelComplete.AddListener({this, &KvSampleCountTracker::Count});
    } else {
        KvSampleTreatSpawner::onTreatSpawned.AddListener({this, &KvSampleCountTracker::Count});
    }
}

void KvSampleCountTracker::OnDisable() {
    // Count() calls this itself on reaching the target, so a later disable finds nothing left to
    // do.
    if (!_listening) return;
    _listening = false;
    // Both lists are cleared whatever counts says now, so changing that field after Init leaves no
    // listener behind.
    KvLevelManager::onLevelComplete.RemoveListener({this, &KvSampleCountTracker::Count});
    KvSampleTreatSpawner::onTreatSpawned.RemoveListener({this, &KvSampleCountTracker::Count});
}

void KvSampleCountTracker::Count() {
    if (!Objective() || Objective()->isCompleted) return;
    // Capped at the target, with a target below 1 treated as 1, which also keeps the divisor given
    // to SaveProgress above zero.
    _count = std::min(_count + 1, std::max(1, target));
    SaveProgress(static_cast<float>(_count), static_cast<float>(std::max(1, target)));
    if (_count >= target) {
        // Listening stops before Complete(), so nothing that completion sets off can be counted
        // here again.
        OnDisable();
        Complete();
    }
}

void KvSampleStack::Reflect(engine::TypeBuilder<KvSampleStack>& r) {
    r.Field("step", &KvSampleStack::step);
}

// Laid out again every frame, so rows added or removed at run time need no call. With a step of
// 140 the third child sits at -280; a child without a RectTransform is not moved but still takes
// up its slot.
void KvSampleStack::OnLateUpdate() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()->GetChild(i))) {
            rect->SetAnchoredPosition({0.0f, -step * static_cast<float>(i)});
        }
    }
}

void KvSampleGameSettings::Reflect(engine::TypeBuilder<KvSampleGameSettings>& r) {
    r.Field("gameplaySceneName", &KvSampleGameSettings::gameplaySceneName)
        .Field("hasLeaderboard", &KvSampleGameSettings::hasLeaderboard);
}

void KvSampleGameSettings::OnEnable() {
    KvGameManager* manager = KvGameManager::Instance();
    // Borrowing twice would save the sample's own values as the manager's and lose the real ones.
    // Without a manager nothing is borrowed, and OnDisable then has nothing to restore.
    if (!manager || _borrowed) return;
    _borrowed = true;
    // The three old values must be read before the setters below replace them.
    _gameplaySceneName = manager->GameplaySceneName();
    _hasLeaderboard = manager->_hasLeaderboard;
    _templateBasedLevels = manager->TemplateBasedLevels();
    manager->SetGameplaySceneName(gameplaySceneName);
    manager->SetTemplateBasedLevels(true);
    manager->_hasLeaderboard = hasLeaderboard;
}

void KvSampleGameSettings::OnDisable() {
    if (!_borrowed) return;
    // Cleared even if the manager is already gone, so the next enable borrows afresh.
    _borrowed = false;
    // Not Instance(): a read while the run ends must not make a manager.
    KvGameManager* manager = engine::FindObjectOfType<KvGameManager>();
    if (!manager) return;
    manager->SetGameplaySceneName(_gameplaySceneName);
    manager->SetTemplateBasedLevels(_templateBasedLevels);
    manager->_hasLeaderboard = _hasLeaderboard;
}

HC_REGISTER_TYPE(KvSampleGameSettings, engine::Behaviour)
HC_REGISTER_TYPE(KvSampleStack, engine::Behaviour)
HC_REGISTER_TYPE(KvSampleMouseLevel, engine::Behaviour)
HC_REGISTER_TYPE(KvSampleTreatSpawner, KvSpawnManagerBase)
HC_REGISTER_TYPE(KvSampleSelectRelay, engine::Behaviour)
HC_REGISTER_TYPE(KvSampleCountTracker, Korvane::Systems::Quest::KvObjectiveProgressTracker)
