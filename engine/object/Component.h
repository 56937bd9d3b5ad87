#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct TypeInfo;
class Engine;
// Reflected types declare `static void Reflect(TypeBuilder<T>&)` and define it in their .cpp.
template <class T>
class TypeBuilder;

// Bits of the hooks a component type overrides: the engine keeps a component only in the per-frame
// lists of the hooks its type has, so idle components cost nothing per frame.
enum HookBits : uint32_t {
    kHookStart = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookPhysicsStep = 1u << 2,
    kHookLateUpdate = 1u << 3,
    kHookIKPass = 1u << 4,
};

// Anything attached to a scene object. Hooks are opt-in virtuals.
class Component : public Object {
public:
    Component();
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const TypeInfo* typeInfo() const { return type_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle hooks (see the engine's lifecycle rules). Public so the engine can detect overrides.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnIKPass(int /*layer*/) {}

    // Engine bookkeeping.
    uint32_t hookMask() const { return hookMask_; }
    int executionOrder() const { return executionOrder_; }
    uint64_t sequence() const { return sequence_; }
    bool created() const { return created_; }
    bool started() const { return started_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class SceneBuilder;
    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint32_t hookMask_ = 0;
    int executionOrder_ = 0;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enableHooked_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
};

// Which hooks T overrides, found by the type of &T::Hook: an inherited hook still has Component's.
template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnStart), void (Component::*)()>) m |= kHookStart;
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) m |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) m |= kHookPhysicsStep;
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnIKPass), void (Component::*)(int)>) m |= kHookIKPass;
    return m;
}

}  // namespace engine
