/*
 * Defines the request that tutorial buttons and triggers raise, with a named call for each kind.
 */
#pragma once

#include <cstdint>

enum class KvTutorialEventType : int32_t { StartTutorial = 0, Next = 1, Previous = 2, EndTutorial = 3 };

// A request to the tutorial sequencer.
struct KvTutorialEvent {
    KvTutorialEvent() = default;
    explicit KvTutorialEvent(KvTutorialEventType tutorialEvent) : TutorialEvent(tutorialEvent) {}

    // Value-initialised to 0, so a default-constructed event reads as StartTutorial, not as an
    // empty request.
    KvTutorialEventType TutorialEvent{};

    static void StartTutorial();
    static void Next();
    static void Previous();
    static void EndTutorial();
    static void Trigger(KvTutorialEventType tutorialEvent);

private:
    static KvTutorialEvent _e;
};
