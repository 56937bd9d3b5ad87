#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "progression/minigames/MiniGamesManagerEvent.h"

// The selection of the three games. Choosing one activates it, closes the panel and asks for an
// interstitial.
class MiniGamesPanel : public KvUIPanel,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent>,
                       public Korvane::Tools::Events::IKvEventListener<MiniGamesPanelEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    void OnKvEvent(MiniGamesPanelEvent kvEventData) override;

    template <class T>
    void ActivateGame() {
        MiniGamesManagerEvent::ActiveGame<T>();
        AfterActivation();
    }

private:
    void AfterActivation();
};
