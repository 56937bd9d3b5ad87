#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"

class GameManager;

// Play in the menu; recognised by its class.
class PlayButton : public KvUIButton {};

// The menu: its music, rewarded videos prepared and a remote fetch on every visit; Play opens the
// dress-up scene through the loading screen.
class MenuManager : public engine::Behaviour,
                    public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<MenuManager>& r);

    static GameManager* Manager();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
};
