/*
 * Declares the link between a request for a game class and the child object that implements it.
 */
#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/minigames/MiniGamesManagerEvent.h"

class MiniGame;

// Activates the child game whose class is asked for.
class MiniGamesManager : public engine::Behaviour,
                         public Korvane::Tools::Events::IKvEventListener<MiniGamesManagerEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(MiniGamesManagerEvent kvEventData) override;

private:
    void Collect();

    // An entry can become empty if its game goes away, so each is tested before use.
    std::vector<engine::Ref<MiniGame>> _miniGames;
    // Set once and never cleared, so games added after the first collection aren't found.
    bool _collected = false;
};
