#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"

class GameManager;

// The HUD button that sends the cat to the dress-up scene: it falls asleep, then the scene loads.
class DressUpButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<DressUpButton>& r);

    void OnEnable() override;
    void OnDisable() override;

    // The game manager as the game's class; fails when the scene holds the framework's.
    static GameManager* Manager();

private:
    void OnClicked();
};
