/*
 * Receives tutorial requests as events and turns them into moves of an index through the authored
 * steps. The base class maps each request to a virtual method; the manager tells its observers
 * first and then ends and runs steps around the index change.
 */
#include "framework/flow/KvTutorial.h"

#include <stdexcept>

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvTutorial::Reflect(engine::TypeBuilder<KvTutorial>& r) {
    r.Field("onExecute", &KvTutorial::onExecute).Field("onEnd", &KvTutorial::onEnd);
}

void KvTutorialManagerBase::OnEnable() {
    RegisterEvent::KvEventStartListening<KvTutorialEvent>(this);
}

void KvTutorialManagerBase::OnDisable() {
    RegisterEvent::KvEventStopListening<KvTutorialEvent>(this);
}

void KvTutorialManagerBase::OnKvEvent(KvTutorialEvent kvEventData) {
    switch (kvEventData.TutorialEvent) {
        case KvTutorialEventType::StartTutorial:
            OnStartTutorial();
            return;
        case KvTutorialEventType::Next:
            OnNextTutorial();
            return;
        case KvTutorialEventType::Previous:
            OnPreviousTutorial();
            return;
        case KvTutorialEventType::EndTutorial:
            OnEndTutorial();
            return;
    }
    // Each case above returns, so only a value outside the enum's four, such as a cast integer 4,
    // gets here.
    throw std::out_of_range("tutorial request kind " +
                            std::to_string(static_cast<int>(kvEventData.TutorialEvent)));
}

void KvTutorialManager::Reflect(engine::TypeBuilder<KvTutorialManager>& r) {
    r.Field("tutorials", &KvTutorialManager::tutorials);
}

// Gives null for an index outside the list and for an empty reference alike, so callers need a
// single test.
KvTutorialBase* KvTutorialManager::Step(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tutorials.size()) return nullptr;
    return tutorials[static_cast<size_t>(index)].get();
}

void KvTutorialManager::OnStartTutorial() {
    // Observers are told before the index is reset, so during this call CurrentIndex still gives
    // the old position.
    onStartTutorial.Invoke();
    _currentIndex = 0;
    if (KvTutorialBase* step = Step(0)) step->Run();
}

void KvTutorialManager::OnNextTutorial() {
    onNextTutorial.Invoke();
    // On the last step a Next becomes an end: with three steps and index 2, 2 + 1 >= 3 holds.
    // Observers then hear both the next and the end signal.
    if (static_cast<size_t>(_currentIndex) + 1 >= tutorials.size()) {
        OnEndTutorial();
        return;
    }
    // The old step ends before the index moves, because Step looks it up by the current index.
    if (KvTutorialBase* step = Step(_currentIndex)) step->End();
    ++_currentIndex;
    if (KvTutorialBase* step = Step(_currentIndex)) step->Run();
}

void KvTutorialManager::OnPreviousTutorial() {
    onPreviousTutorial.Invoke();
    // At the first step the observers have been told, but the step keeps running and is neither
    // ended nor restarted.
    if (_currentIndex == 0) return;
    if (KvTutorialBase* step = Step(_currentIndex)) step->End();
    --_currentIndex;
    if (KvTutorialBase* step = Step(_currentIndex)) step->Run();
}

void KvTutorialManager::OnEndTutorial() {
    onEndTutorial.Invoke();
    _currentIndex = 0;
    // The test compares and then decrements, so three steps are visited as 2, 1, 0, an empty list
    // is skipped and the unsigned index is never used after wrapping. Steps that never ran are
    // ended too.
    for (size_t i = tutorials.size(); i-- > 0;) {
        if (KvTutorialBase* step = tutorials[i].get()) step->End();
    }
}

void KvTutorialEventDispatcher::Reflect(engine::TypeBuilder<KvTutorialEventDispatcher>& r) {
    r.Method("StartTutorial", &KvTutorialEventDispatcher::StartTutorial)
        .Method("Next", &KvTutorialEventDispatcher::Next)
        .Method("Previous", &KvTutorialEventDispatcher::Previous)
        .Method("EndTutorial", &KvTutorialEventDispatcher::EndTutorial);
}

void KvNextTutorialOnTrigger::Reflect(engine::TypeBuilder<KvNextTutorialOnTrigger>& r) {
    r.Field("tagToTrigger", &KvNextTutorialOnTrigger::tagToTrigger);
}

void KvNextTutorialOnTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(tagToTrigger)) KvTutorialEvent::Next();
}

HC_REGISTER_TYPE(KvTutorialBase, engine::Behaviour)
HC_REGISTER_TYPE(KvTutorial, KvTutorialBase)
HC_REGISTER_TYPE(KvTutorialManagerBase, engine::Behaviour)
HC_REGISTER_TYPE(KvTutorialManager, KvTutorialManagerBase)
HC_REGISTER_TYPE(KvTutorialEventDispatcher, engine::Behaviour)
HC_REGISTER_TYPE(KvNextTutorialOnTrigger, engine::Behaviour)
