/*
 * Two listeners for the mini-game play screen, one for the counter and one for the countdown. Each
 * is driven by its own event type, and their references are filled in through Reflect.
 */
#pragma once

#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/minigames/MiniGamesHudEvents.h"

namespace engine {
class Animator;
class SceneObject;
class Text;
}  // namespace engine

// Caught/total of the running game.
class MiniGamesUpdateCounterUI
    : public engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<MiniGamesUpdateCounterUIEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesUpdateCounterUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MiniGamesUpdateCounterUIEvent kvEventData) override;

    // The object switched on and off; the text is written separately through counterText.
    engine::Ref<engine::SceneObject> counter;
    engine::Ref<engine::Text> counterText;
    // Joined directly to the count, so any space wanted between them belongs in this string.
    std::string prefix = "prefix";
    std::string suffix = "suffix";

private:
    // Kept between events so that a count update can write the total again.
    int _target = 0;
    int _count = 0;
};

// The 3-2-1 before a game starts.
class MiniGamesUpdateCountDownUI
    : public engine::Behaviour,
      public Korvane::Tools::Events::IKvEventListener<MiniGamesUpdateCountDownUIEvent> {
public:
    static void Reflect(engine::TypeBuilder<MiniGamesUpdateCountDownUI>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(MiniGamesUpdateCountDownUIEvent kvEventData) override;

    // Its object is switched on when the countdown event finds it inactive.
    engine::Ref<engine::Animator> animator;
};
