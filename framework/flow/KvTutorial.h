#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "core/observables/KvObservable.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CallbackList.h"
#include "framework/flow/KvTutorialEvent.h"

// One tutorial step.
class KvTutorialBase : public engine::Behaviour {
public:
    void Run() { Execute(); }
    void End() { OnEnd(); }

protected:
    KvTutorialBase() = default;
    virtual void Execute() = 0;
    virtual void OnEnd() = 0;
};

// A step whose execute and end actions are wired in the editor.
class KvTutorial : public KvTutorialBase {
public:
    static void Reflect(engine::TypeBuilder<KvTutorial>& r);

    engine::CallbackList<> onExecute;
    engine::CallbackList<> onEnd;

protected:
    void Execute() override { onExecute.Invoke(); }
    void OnEnd() override { onEnd.Invoke(); }
};

// Hears the four tutorial requests while enabled. A kind outside them fails with std::out_of_range,
// which reaches the raiser.
class KvTutorialManagerBase : public engine::Behaviour,
                              public Korvane::Tools::Events::IKvEventListener<KvTutorialEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvTutorialEvent kvEventData) override;

protected:
    KvTutorialManagerBase() = default;
    virtual void OnStartTutorial() = 0;
    virtual void OnEndTutorial() = 0;
    virtual void OnNextTutorial() = 0;
    virtual void OnPreviousTutorial() = 0;
};

// Steps through an authored list; a start always begins at step 0 (without ending the running step)
// and an end runs every step's end action, the last first. The list needs at least one step.
class KvTutorialManager : public KvTutorialManagerBase {
public:
    static void Reflect(engine::TypeBuilder<KvTutorialManager>& r);

    // Shared by every manager.
    static inline KvObservable<> onStartTutorial;
    static inline KvObservable<> onEndTutorial;
    static inline KvObservable<> onNextTutorial;
    static inline KvObservable<> onPreviousTutorial;

    int CurrentIndex() const { return _currentIndex; }

protected:
    void OnStartTutorial() override;
    void OnEndTutorial() override;
    void OnNextTutorial() override;
    void OnPreviousTutorial() override;

    std::vector<engine::Ref<KvTutorialBase>> tutorials;

private:
    KvTutorialBase* Step(int index) const;

    int _currentIndex = 0;
};

// For editor bindings: each operation raises its request.
class KvTutorialEventDispatcher : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvTutorialEventDispatcher>& r);

    void StartTutorial() { KvTutorialEvent::StartTutorial(); }
    void Next() { KvTutorialEvent::Next(); }
    void Previous() { KvTutorialEvent::Previous(); }
    void EndTutorial() { KvTutorialEvent::EndTutorial(); }
};

// Moves the tutorial on when a collider with the given tag enters its trigger.
class KvNextTutorialOnTrigger : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvNextTutorialOnTrigger>& r);

    void OnTriggerEnter(engine::Collider& other) override;

    std::string tagToTrigger = "Replace With Tag";
};
