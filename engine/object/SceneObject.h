/*
 * Defines the scene node, which owns its components, and the template lookups of both the node and
 * Component. Typed lookups use dynamic_cast, so T can be a base class or an interface, and they
 * skip components whose destruction was requested. Subtree searches follow the transform's
 * children, while Component's versions forward to the owner. The template bodies stand at the end,
 * after the includes that complete Transform and TypeRegistry.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {

class Scene;
class Transform;
struct TypeInfo;

// A named node of a scene: tag, layer, active flag, a transform, ordered children (through the
// transform) and ordered components. Owned by the engine; create with SceneObject::Create.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    // A new active object in the active scene (or under `parent`, in its scene).
    static SceneObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    const std::string& tag() const { return tag_; }
    // Tag searches compare the strings at call time, so a new tag needs no index update.
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // True only if the own flag is set, the scene is loaded and the parent is active in turn. A
    // node with activeSelf() true under an inactive parent returns false here.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    template <class T>
    T* AddComponent();
    // For types known only at run time: the hook mask comes from the type record. Returns nullptr,
    // with an error logged, if the type cannot be created or is not a component type.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            // A component with a pending destroy request is still in the list, so it has to be
            // filtered out here.
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
        }
        return out;
    }
    // Self first, then depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Without includeInactive, an inactive node hides its whole subtree.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const;

    // Matches by reflected type, including derived ones, so components without type info are
    // passed over.
    Component* GetComponent(const TypeInfo& type) const;
    // The unfiltered list in attach order, with the transform at index 0; it may include
    // components waiting for destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active objects only, by name (or "A/B/C" path from a root).
    static SceneObject* Find(std::string_view nameOrPath);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class SceneManagerImpl;
    friend class SceneBuilder;
    friend class RectTransform;
    // Private, so outside code goes through Create, which has the engine make the object.
    SceneObject(std::string name, Scene* scene);
    Component* Attach(std::unique_ptr<Component> component, uint32_t hookMask, const TypeInfo* type);
    // Swaps the plain transform for a subtype (a rect transform) while the object is being built.
    void ReplaceTransform(std::unique_ptr<Transform> t, const TypeInfo* type);
    void UpdateActiveInHierarchy();
    // Appends to `out` across the recursion; with firstOnly the caller must pass an empty vector.
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    // Borrowed: the first entry of components_ owns the transform.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false, so the first activation counts as a change and the constructor attaches the
    // transform without hooks.
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    // Held by pointer, so component addresses stay the same when the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    // The hook mask is worked out at compile time from T's overrides. Attach accepts a null type
    // and then uses execution order 0.
    return static_cast<T*>(Attach(std::make_unique<T>(), HookMaskOf<T>(), TypeRegistry::Get().Find<T>()));
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // Cutting the walk here loses nothing, since nodes below an inactive one are inactive too.
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        // A non-empty list means this child's subtree held a match, so later siblings are not
        // visited.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    // Active state is not checked on the way up, so inactive nodes can supply the result.
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (auto* c = t->gameObject()->template GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_ ? owner_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace engine
