#pragma once

#include "core/base/KvSingleton.h"
#include "engine/object/Ref.h"
#include "framework/ui/KvUIPanel.h"

// The level's main menu (the home screen) and its leaderboard.
class KvMainMenu : public KvUIPanel {};

class KvUIManager : public KvSingleton<KvUIManager> {
public:
    static void Reflect(engine::TypeBuilder<KvUIManager>& r);

    virtual void EnableMainMenu(bool state);
    // Only with a leaderboard panel, a game that has a leaderboard and the internet reachable;
    // otherwise nothing, closing included.
    virtual void EnableLeaderboard(bool state);

    engine::Ref<KvMainMenu> mainMenu;
    engine::Ref<KvUIPanel> leaderBoard;
};
