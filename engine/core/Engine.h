#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineConfig.h"
#include "engine/core/EngineModule.h"
#include "engine/object/HookList.h"
#include "engine/object/Ref.h"
#include "engine/time/Time.h"

namespace engine {

class SceneObject;
class Component;
class Behaviour;
class Object;
class Project;
class SceneManagerImpl;
class AssetDatabase;
class Scene;

// One running engine: the objects, the clocks, the modules and the frame. The static engine API
// (Time, SceneManager, Physics, Prefs…) reads the current instance; there is one at a time.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const EngineConfig& config() const { return config_; }
    Project& project() { return *project_; }
    AssetDatabase& assets() { return *assets_; }
    SceneManagerImpl& scenes() { return *scenes_; }
    TimeState& time() { return time_; }

    template <class M>
    M& Module() {
        return *static_cast<M*>(modules_.at(ModuleSlot<M>::index).get());
    }
    template <class M>
    bool HasModule() const {
        return ModuleSlot<M>::index < modules_.size();
    }
    const std::vector<std::unique_ptr<EngineModule>>& modules() const { return modules_; }

    // One whole frame; `unscaledDt` is the real time since the last frame.
    void Frame(float unscaledDt);
    void Pause(bool paused);
    // Quit hooks, then everything is torn down when the engine is destroyed.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Object store.
    SceneObject* NewObject(std::string name, class Scene* scene);
    void DestroyLater(Object* target, float delay);
    void DestroyNow(Object* target);
    // Frees an object that a failed build left behind; it never ran a hook.
    void DiscardUnbuilt(SceneObject* obj);
    const std::map<uint64_t, std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    // Lifecycle bookkeeping used by the object model.
    void OnObjectActivated(SceneObject* root);
    // Brings freshly built roots to life together, in execution order across all of them.
    void ActivateRoots(const std::vector<SceneObject*>& roots);
    void MoveToScene(SceneObject* root, Scene* scene);
    void OnObjectDeactivated(SceneObject* root);
    void EnableHook(Component* c);
    void DisableHook(Component* c);
    void RegisterRoutineOwner(Behaviour* b);
    uint64_t NextSequence() { return ++sequence_; }

    // Invocation by name.
    void AddInvoke(Component* target, std::string method, float delay, float repeat);
    void CancelInvoke(const Component* target, std::string_view method);  // empty name: all
    bool IsInvoking(const Component* target, std::string_view method) const;

    // Runs a hook, logging a failure with the object and hook name instead of ending the frame.
    static void Guard(Component* c, const char* hook, const std::function<void()>& fn);

    // Calls `fn` on every live component of `obj` that is enabled on an active object.
    static void ForEachActiveComponent(SceneObject* obj, const std::function<void(Component*)>& fn);

private:
    void StartPhase();
    void PhysicsPhase();
    void RoutinePhase(bool endOfFrame);
    void InvokePhase();
    void EndOfFramePhase();
    void DestroyTree(SceneObject* root);
    void DestroyComponent(Component* c);
    void CollectActivation(SceneObject* obj, std::vector<Component*>& out);
    void RunActivation(std::vector<Component*>& comps);

    EngineConfig config_;
    TimeState time_;
    Engine* previous_ = nullptr;
    std::unique_ptr<Project> project_;
    std::unique_ptr<AssetDatabase> assets_;
    std::unique_ptr<SceneManagerImpl> scenes_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::map<uint64_t, std::unique_ptr<SceneObject>> objects_;

    HookList update_;
    HookList physicsStep_;
    HookList lateUpdate_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Behaviour>> routineOwners_;

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };
    std::vector<PendingDestroy> destroyQueue_;

    struct PendingInvoke {
        Ref<Component> target;
        std::string method;
        double due;
        float repeat;
    };
    std::vector<PendingInvoke> invokes_;

    double physicsAccumulator_ = 0.0;
    uint64_t sequence_ = 0;
    bool quitRequested_ = false;
    bool quitHooksRan_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
