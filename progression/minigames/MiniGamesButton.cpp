#include "progression/minigames/MiniGamesButton.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"

using Korvane::Tools::Events::RegisterEvent;

void MiniGamesButton::Reflect(engine::TypeBuilder<MiniGamesButton>& r) {
    r.Field("OpenPanel", &MiniGamesButton::openPanel).Field("icon", &MiniGamesButton::icon);
}

void MiniGamesButton::OnEnable() {
    KvUIButton::OnEnable();
    RegisterEvent::KvEventStartListening<MiniGameEvent>(this);
}

void MiniGamesButton::OnDisable() {
    RegisterEvent::KvEventStopListening<MiniGameEvent>(this);
    KvUIButton::OnDisable();
}

void MiniGamesButton::OnStart() {
    _button = GetComponent<engine::Button>();
}

// Extra time resumes the game, so the button goes back to unusable: a second game started over the
// resumed one would run beside it and share its timer and statistics.
void MiniGamesButton::OnKvEvent(MiniGameEvent kvEventData) {
    switch (kvEventData.Event) {
        case MiniGameEvents::ActiveGame:
        case MiniGameEvents::GetTime:
            SetUsable(false);
            break;
        case MiniGameEvents::WinGame:
        case MiniGameEvents::LoseGame:
            SetUsable(true);
            break;
        default:
            break;
    }
}

void MiniGamesButton::SetUsable(bool usable) {
    if (!_button) _button = GetComponent<engine::Button>();
    if (!_button || !icon) return;
    icon->SetActive(usable);
    _button->SetInteractable(usable);
}

HC_REGISTER_TYPE(MiniGamesButton, KvUIButton)
HC_REGISTER_TYPE(FoodRunGameButton, KvUIButton)
HC_REGISTER_TYPE(RatHuntGameButton, KvUIButton)
HC_REGISTER_TYPE(SkyRingGameButton, KvUIButton)
