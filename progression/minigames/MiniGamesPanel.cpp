/*
 * Opens and closes the selection panel and turns a press on a game button into a request for that
 * game. Presses arrive as general button events and are told apart by the button's class, while a
 * separate panel event opens it from elsewhere. Opening frees the cursor and closing restores it,
 * so both must go through EnablePanel and DisablePanel.
 */
#include "progression/minigames/MiniGamesPanel.h"

#include "core/events/RegisterEvent.h"
#include "framework/audio/KvClipsContainer.h"
#include "framework/audio/KvSoundManagerEvent.h"
#include "progression/minigames/MgFoodRunGame.h"
#include "progression/minigames/MgRatHuntGame.h"
#include "progression/minigames/MgSkyRingGame.h"
#include "progression/minigames/MiniGamesButton.h"
#include "services/ads/Ads.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesPanel::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStartListening<MiniGamesPanelEvent>(this);
}

void MiniGamesPanel::OnDisable() {
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    RegisterEvent::KvEventStopListening<MiniGamesPanelEvent>(this);
}

void MiniGamesPanel::EnablePanel() {
    KvUIPanel::EnablePanel();
    _cursor.Free();
}

void MiniGamesPanel::DisablePanel() {
    KvUIPanel::DisablePanel();
    _cursor.Restore();
}

void MiniGamesPanel::OnKvEvent(MiniGamesPanelEvent /*kvEventData*/) {
    EnablePanel();
}

void MiniGamesPanel::OnKvEvent(KvUIButtonEvent kvEventData) {
    // Any button's event can arrive here; a null or unrelated one fails every cast and does
    // nothing.
    KvUIButton* button = kvEventData.ButtonType.get();
    if (auto* toggle = dynamic_cast<MiniGamesButton*>(button)) {
        if (toggle->OpenPanel()) {
            // The sound belongs to the button press: opening through MiniGamesPanelEvent doesn't
            // play it from here.
            KvSoundManagerEvent::PlayOneShot(KvClipsContainer::PanelAppear());
            EnablePanel();
        } else {
            DisablePanel();
        }
    } else if (dynamic_cast<RatHuntGameButton*>(button)) {
        // The type named here must be the game's exact class, since the manager doesn't match base
        // classes.
        ActivateGame<MgRatHuntGame>();
    } else if (dynamic_cast<FoodRunGameButton*>(button)) {
        ActivateGame<MgFoodRunGame>();
    } else if (dynamic_cast<SkyRingGameButton*>(button)) {
        ActivateGame<MgSkyRingGame>();
    }
}

void MiniGamesPanel::RequestInterstitial() {
    // Kept out of the ActivateGame template so that the header doesn't need the ads service.
    // Without that service the game starts with no interstitial.
    if (Ads::ins) Ads::ins->ShowInterstitial();
}

HC_REGISTER_TYPE(MiniGamesPanel, KvUIPanel)
