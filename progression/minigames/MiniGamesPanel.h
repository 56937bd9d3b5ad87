#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "progression/minigames/MiniGamesManagerEvent.h"
#include "progression/minigames/PanelCursor.h"

// The selection of the three games. Choosing one activates it, closes the panel and asks for an
// interstitial.
class MiniGamesPanel : public KvUIPanel,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent>,
                       public Korvane::Tools::Events::IKvEventListener<MiniGamesPanelEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void EnablePanel() override;
    void DisablePanel() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    void OnKvEvent(MiniGamesPanelEvent kvEventData) override;

    // Closes before the game is activated, so the how-to-play panel that the activation opens
    // finds the cursor already given back and frees it for itself.
    template <class T>
    void ActivateGame() {
        DisablePanel();
        MiniGamesManagerEvent::ActiveGame<T>();
        RequestInterstitial();
    }

private:
    static void RequestInterstitial();

    PanelCursor _cursor;
};
