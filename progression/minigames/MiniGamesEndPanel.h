#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "progression/minigames/MiniGameData.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/minigames/PanelCursor.h"
#include "services/ui/OnePressButton.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class MiniGamesEndClaimButton : public OnePressButton {};
class MiniGamesEndLoseButton : public OnePressButton {};

// Buys `TimerDuration` seconds of extra time with a rewarded video.
class MiniGamesEndGetTimeButton : public OnePressButton {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesEndGetTimeButton>& r);
    float TimerDuration() const { return timerDuration; }

    float timerDuration = 30.0f;
};

// The end of a game: Claim after a win; Get Time or Lose after a loss. Game time stands still while
// it is shown, through the shared counted stop, which the panel holds once at most, so closing it
// never lets time run under another panel that still holds its own stop.
class MiniGamesEndPanel : public KvUIPanel,
                          public Korvane::Tools::Events::IKvEventListener<MiniGameEvent>,
                          public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesEndPanel>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void EnablePanel() override;
    void DisablePanel() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool IsShown() const { return _holdsTime; }

    engine::Ref<engine::Image> headerImage;
    engine::Ref<engine::SceneObject> winItems;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::Text> rewardAmountText;
    engine::Ref<engine::SceneObject> loseItems;
    engine::Ref<engine::Text> loseText;

private:
    engine::Animator* PanelAnimator();
    void ShowEnd(const MiniGameData& gameData, bool won);
    void GetTime(float timerDuration);
    void OnExtraTime(float timerDuration);
    void Close();
    void ReleaseTime();

    int _rewardAmount = 0;
    engine::Ref<engine::Animator> _animator;
    PanelCursor _cursor;
    MiniGameData _gameData;
    bool _holdsTime = false;
};
