/*
 * Runs the cycle of offers: draw a delay, wait on a tween, pick a free entry and raise ShowItem.
 * The panel's HideItem comes back here and starts the next delay. When no entry is free, the cycle
 * rests until a rental ends. Button presses and SetCanShowPanel events set two pause flags that
 * hold the tween, and ApplyPause must follow each new tween so that it obeys them.
 */
#include "world/rareitems/RareItemsManager.h"

#include <random>

#include "core/base/KvRunStatics.h"
#include "core/events/RegisterEvent.h"
#include "core/time/KvTimeStops.h"
#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "progression/PausePanel.h"
#include "progression/minigames/MiniGamesButton.h"
#include "progression/minigames/MiniGamesEndPanel.h"
#include "progression/tasks/TaskCompleteButtons.h"
#include "services/remoteconfig/RC_Manager.h"
#include "world/player/PlayerData.h"
#include "world/rareitems/RareItem.h"
#include "world/rareitems/RareItemData.h"

using Korvane::Tools::Events::RegisterEvent;

namespace {
// How often an offer that fell due under another panel's time stop looks again (real time).
constexpr float kRetryDelay = 1.0f;

// The offers draw from their own generator: drawing from the engine's shared one would shift every
// other random choice of the house (the granny's walks), which seeded runs rely on.
std::mt19937& OfferRandom() {
    // The fixed seed makes the sequence of delays and choices repeatable.
    static std::mt19937 generator(0x0FFE25u);
    return generator;
}

// Whole numbers in [lo, hi); lo when the range is empty.
int OfferRange(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence the minus one: 15 and 40 give 15 to 39.
    return std::uniform_int_distribution<int>(lo, hi - 1)(OfferRandom());
}

// Puts back what outlives a single manager: the offers switch and the generator's position in its
// sequence.
const KvRunStatics::Entry kResetOffersAllowed([] {
    RareItemsManager::SetOffersAllowed(true);
    OfferRandom().seed(0x0FFE25u);
});
}  // namespace

void RareItemsManager::Reflect(engine::TypeBuilder<RareItemsManager>& r) {
    r.Field("appearItemRange", &RareItemsManager::appearItemRange)
        .Field("appearInFrontOfPlayerYOffset", &RareItemsManager::appearInFrontOfPlayerYOffset)
        .Field("appearInFrontOfPlayerZOffset", &RareItemsManager::appearInFrontOfPlayerZOffset);
}

void RareItemsManager::FindCatalogue() {
    if (_catalogueFound) return;
    // Set even if no entries turn up, so the children are searched once and later additions are
    // not seen.
    _catalogueFound = true;
    _rareItemsData.clear();
    for (RareItemData* data : gameObject()->GetComponentsInChildren<RareItemData>()) _rareItemsData.emplace_back(data);
}

// A play scene started directly has no remote-configuration client yet: the fetch is skipped then.
void RareItemsManager::OnStart() {
    FindCatalogue();
    _playerTransform = PlayerData::PlayerTransform();
    if (RC_Manager::Instence) {
        RC_Manager::Instence->FetchAndFeedData();
    } else {
        engine::Log::Info("Rare items: no remote configuration in this run; fetch skipped");
    }
}

void RareItemsManager::OnEnable() {
    RegisterEvent::KvEventStartListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    // Each enable draws a fresh delay; the time left on the timer killed by OnDisable is not
    // carried over.
    ScheduleOffer();
}

void RareItemsManager::OnDisable() {
    RegisterEvent::KvEventStopListening<RareItemsManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    _tween.Kill();
}

void RareItemsManager::ScheduleOffer() {
    // The casts drop fractions, so a range of 15.9 to 40.2 acts as 15 to 40.
    const int lo = static_cast<int>(appearItemRange.x);
    const int hi = static_cast<int>(appearItemRange.y);
    _lastDelay = static_cast<float>(OfferRange(lo, hi));
    // The old timer goes first, so repeated calls leave one offer pending and not several.
    _tween.Kill();
    engine::Ref<RareItemsManager> self(this);
    _tween = engine::Tween::DelayedCall(this, _lastDelay, [self] {
        if (self) self->MakeOffer();
    });
    ApplyPause();
}

float RareItemsManager::TimeToOffer() const {
    if (!_tween.IsActive()) return 0.0f;
    const float left = _tween.Duration() - _tween.Elapsed();
    // Clamped, so a tween that has run past its end reports 0 and not a negative time.
    return left > 0.0f ? left : 0.0f;
}

void RareItemsManager::MakeOffer() {
    FindCatalogue();
    if (!_offersAllowed) {
        // Keeps the timer going, so offers come back by themselves once they are allowed again.
        ScheduleOffer();
        return;
    }
    if (_rareItemsData.empty()) return;
    // Another panel (the pause panel, the mini-game end panel) holds game time: the offer waits for it.
    if (const KvTimeStops* stops = KvTimeStops::Get(); stops && stops->Held()) {
        _tween.Kill();
        // A fixed delay, not a drawn one: waiting for another panel uses up no random numbers, so
        // the later offers stay the same.
        _lastDelay = kRetryDelay;
        engine::Ref<RareItemsManager> self(this);
        _tween = engine::Tween::DelayedCall(this, kRetryDelay, [self] {
            if (self) self->MakeOffer();
        });
        ApplyPause();
        return;
    }
    std::vector<RareItemData*> candidates;
    // Both tests are needed: IsActive follows the rental events, while Offerable looks at the item
    // in the scene.
    for (const auto& data : _rareItemsData)
        if (data && !data->IsActive() && data->Offerable()) candidates.push_back(data.get());
    if (candidates.empty()) {
        // No timer is left at this point. The flag tells the next DeactivateItem to start one.
        _noInActiveItemFound = true;
        return;
    }
    // With three candidates the draw gives 0, 1 or 2, each equally likely.
    RareItemData* chosen = candidates[static_cast<size_t>(OfferRange(0, static_cast<int>(candidates.size())))];
    RareItemsManagerEvent::ShowItem(chosen);
}

engine::Vector3 RareItemsManager::ClaimPosition() const {
    const engine::Transform* cat = _playerTransform.get();
    if (!cat) return engine::Vector3::zero();
    // The offsets follow the cat's own axes, so the spot turns and tilts with it. With the default
    // values it lies 1.45 ahead and 0.85 up.
    return cat->position() + cat->forward() * appearInFrontOfPlayerZOffset + cat->up() * appearInFrontOfPlayerYOffset;
}

void RareItemsManager::OnKvEvent(RareItemsManagerEvent kvEventData) {
    switch (kvEventData.Event) {
        case RareItemsManagerEvents::ActivateItem:
            for (const auto& data : _rareItemsData) {
                // The event carries the item and not its entry, so the entry is found by comparing
                // items; the first match is taken.
                if (data && data->item.get() == kvEventData.Item.get()) {
                    data->Activate();
                    break;
                }
            }
            break;
        case RareItemsManagerEvents::DeactivateItem:
            for (const auto& data : _rareItemsData) {
                if (data && data->item.get() == kvEventData.Item.get()) {
                    data->Deactivate();
                    break;
                }
            }
            // Only a cycle at rest is restarted; otherwise a rental ending would throw away the
            // delay already running.
            if (_noInActiveItemFound) {
                _noInActiveItemFound = false;
                ScheduleOffer();
            }
            break;
        case RareItemsManagerEvents::ShowItem:
            // Kept after HideItem on purpose: the panel raises HideItem before ClaimItem, which
            // still needs the entry.
            _shownItemData = kvEventData.ItemData;
            break;
        case RareItemsManagerEvents::HideItem:
            ScheduleOffer();
            break;
        case RareItemsManagerEvents::ClaimItem:
            // Tries again in case the player was not there at OnStart; without one the claim is
            // dropped, as there is no place to put the item.
            if (!_playerTransform) _playerTransform = PlayerData::PlayerTransform();
            if (_shownItemData && _playerTransform) _shownItemData->ClaimItem(ClaimPosition());
            break;
        case RareItemsManagerEvents::SetCanShowPanel:
            // The event says whether offers may show, the flag whether they are held, hence the
            // negation.
            SetPanelPause(!kvEventData.CanShowPanel);
            break;
    }
}

void RareItemsManager::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    if (auto* games = dynamic_cast<MiniGamesButton*>(button)) {
        // The same button class serves both ways: OpenPanel true pauses the offers, false resumes
        // them.
        SetPanelPause(games->OpenPanel());
    } else if (dynamic_cast<TaskCompleteClaimButton*>(button) || dynamic_cast<TaskComplete2XValueButton*>(button) ||
               dynamic_cast<MiniGamesEndClaimButton*>(button) || dynamic_cast<MiniGamesEndLoseButton*>(button)) {
        SetPanelPause(false);
    } else if (auto* pause = dynamic_cast<PauseButton*>(button)) {
        SetGamePause(pause->OpenPanel());
    } else if (dynamic_cast<HomeButton*>(button)) {
        SetGamePause(false);
    }
}

void RareItemsManager::SetPanelPause(bool paused) {
    _panelPaused = paused;
    ApplyPause();
}

void RareItemsManager::SetGamePause(bool paused) {
    _gamePaused = paused;
    ApplyPause();
}

// A resume without a pause changes nothing; a timer started while paused waits too.
void RareItemsManager::ApplyPause() {
    // With no timer the flags are still remembered, and the next ScheduleOffer applies them.
    if (!_tween.IsActive()) return;
    // Either flag is enough to hold the timer. If both are set and the pause panel closes, the
    // mini-games flag still keeps it paused.
    if (_panelPaused || _gamePaused) {
        _tween.Pause();
    } else {
        _tween.Play();
    }
}

HC_REGISTER_TYPE(RareItemsManager, engine::Behaviour)
