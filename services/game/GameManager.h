#pragma once

#include <string>

#include "engine/reflect/TypeBuilder.h"
#include "framework/flow/KvGameManager.h"

// The game's scene manager: one call per game scene. The registered game manager must be this class.
class GameManager : public KvGameManager {
public:
    static void Reflect(engine::TypeBuilder<GameManager>& r);

    // The registered game manager as the game's class; fails (std::logic_error) when the scene holds
    // the framework's class instead.
    static GameManager* Get();

    // Through the loading screen when `showLoading`; the dress-up scene's Back goes without it.
    void LoadMenu(bool showLoading);
    void LoadDressup();
    void LoadGameplay();

    const std::string& DressupSceneName() const { return dressupSceneName; }

private:
    std::string dressupSceneName = "DressUp";
};
