#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "progression/minigames/MiniGameEvent.h"
#include "progression/minigames/PanelCursor.h"
#include "services/ui/OnePressButton.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

// Starts the activated game; one press per showing.
class MiniGamesStartGotItButton : public OnePressButton {};

// How to play the activated game. Shown and hidden by its animation, so it keeps listening.
class MiniGamesStartPanel : public KvUIPanel,
                            public Korvane::Tools::Events::IKvEventListener<MiniGameEvent>,
                            public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesStartPanel>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void EnablePanel() override;
    void DisablePanel() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    engine::Ref<engine::Image> howToPlayImage;

private:
    engine::Animator* PanelAnimator();

    engine::Ref<engine::Animator> _animator;
    PanelCursor _cursor;
};
