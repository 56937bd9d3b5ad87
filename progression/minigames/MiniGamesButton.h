#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"
#include "progression/minigames/MiniGameEvent.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// Opens the selection panel (OpenPanel true, the play screen's button) or closes it (false, the
// panel's own button). Unusable while a game runs until it is won or lost.
class MiniGamesButton : public KvUIButton, public Korvane::Tools::Events::IKvEventListener<MiniGameEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(MiniGameEvent kvEventData) override;

    bool OpenPanel() const { return openPanel; }

    bool openPanel = false;
    engine::Ref<engine::SceneObject> icon;

private:
    void SetUsable(bool usable);

    engine::Ref<engine::Button> _button;
};

// The selection panel's game buttons, known by their class.
class FoodRunGameButton : public KvUIButton {};
class RatHuntGameButton : public KvUIButton {};
class SkyRingGameButton : public KvUIButton {};
