#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "progression/dressup/DressupManager.h"
#include "services/ui/OnePressButton.h"

class GameManager;

// The dress-up scene's buttons, told apart by class; each takes one press per showing.
class DressupBackButton : public OnePressButton {};
class DressupNextButton : public OnePressButton {};
class DressupButton : public OnePressButton {};
class DressupCloseButton : public OnePressButton {};

// The dress-up scene's flow: menu music, the first pet dressed shortly after the start, Back to the
// menu without the loading screen, Next to play through it, and the switch between the start view
// and the shop view.
class DressupStarter : public engine::Behaviour,
                       public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<DressupStarter>& r);

    static constexpr float kStartDelay = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    std::vector<engine::Ref<engine::SceneObject>> startObjects;
    std::vector<engine::Ref<engine::SceneObject>> shopObjects;
    engine::Ref<DressupManager> dressupManager;

private:
    static GameManager* Manager();
    void ShowShop(bool shop);
    void RestartDressing();

    engine::TweenHandle _tween;
};
