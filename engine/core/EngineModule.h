#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class Scene;

// A subsystem the engine drives through the fixed phases of a frame. Each module overrides the
// phases it takes part in; the engine owns one instance per registered module type.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    // Called once every module of the engine exists; the engine's config and modules are reachable.
    virtual void OnAttach(Engine& /*engine*/) {}

    // (2) input edges for this frame.
    virtual void OnInputPhase(float /*unscaledDt*/) {}
    // (4) one physics step, after the behaviours' physics-step hooks: simulate and report contacts.
    virtual void OnPhysicsSimulate(float /*fixedDt*/) {}
    // (5) work queued for the main thread (SDK callbacks).
    virtual void OnMainThreadPhase() {}
    // (8) navigation agents.
    virtual void OnNavigationPhase(float /*dt*/) {}
    // (9) animators and their events.
    virtual void OnAnimationPhase(float /*dt*/, float /*unscaledDt*/) {}
    // (10) tweens and delayed calls.
    virtual void OnTweenPhase(float /*dt*/, float /*unscaledDt*/) {}
    // (12) after deferred destroys and scene activation (preference commit).
    virtual void OnEndOfFrame() {}
    // (13) desktop drawing.
    virtual void OnDraw() {}

    // A scene finished activating (navigation mesh build).
    virtual void OnSceneActivated(Scene& /*scene*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
};

// Module types register once, from their own .cpp, with HC_ENGINE_MODULE.
class ModuleRegistry {
public:
    struct Entry {
        int order;
        std::function<std::unique_ptr<EngineModule>()> make;
        size_t* slot;
    };
    static ModuleRegistry& Get();
    void Add(int order, std::function<std::unique_ptr<EngineModule>()> make, size_t* slot);
    std::vector<Entry> Sorted() const;

private:
    std::vector<Entry> entries_;
};

template <class M>
struct ModuleSlot {
    static inline size_t index = static_cast<size_t>(-1);
};

template <class M>
struct ModuleRegistrar {
    explicit ModuleRegistrar(int order) {
        ModuleRegistry::Get().Add(
            order, [] { return std::unique_ptr<EngineModule>(new M()); }, &ModuleSlot<M>::index);
    }
};

#define HC_MODULE_CAT2(a, b) a##b
#define HC_MODULE_CAT(a, b) HC_MODULE_CAT2(a, b)
// Lower orders are created first and run first within a phase.
#define HC_ENGINE_MODULE(Type, order) \
    static const ::engine::ModuleRegistrar<Type> HC_MODULE_CAT(hc_module_registrar_, __LINE__){order};

}  // namespace engine
