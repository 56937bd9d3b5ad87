/*
 * Carries a scene node through creation, activation and the attaching of components, and finds
 * nodes by name, path or tag. The activeInHierarchy_ flag is a cache derived from the node's own
 * flag, its scene and its parent's cache, so parents must be recomputed before children. Flags are
 * settled before the engine is told of a change, so that hooks see a consistent tree.
 */
#include "engine/object/SceneObject.h"
#include <algorithm>

#include "engine/core/Diagnostics.h"
#include "engine/core/Engine.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManagerImpl.h"

namespace engine {

SceneObject::SceneObject(std::string name, Scene* scene) : scene_(scene) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    // Attached first, so the transform is components_.front(), which ReplaceTransform relies on,
    // and the destructor frees it last. The object is still inactive here, so Attach runs no
    // hooks.
    Attach(std::move(t), 0, TypeRegistry::Get().Find<Transform>());
}

SceneObject::~SceneObject() {
    // Components go first, in reverse order, while the object still exists for them.
    while (!components_.empty()) components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->gameObject()->scene() : engine.scenes().activeScene();
    SceneObject* obj = engine.NewObject(std::move(name), scene);
    if (parent) obj->transform_->SetParent(parent, false);
    obj->UpdateActiveInHierarchy();
    if (obj->activeInHierarchy_) engine.OnObjectActivated(obj);
    return obj;
}

void SceneObject::SetLayer(int layer) {
    // Layers 0 to 31 are accepted; 32 or -1 only logs a warning and leaves the old layer in place.
    if (layer < 0 || layer > 31) {
        ReportWarning("layer out of range for '" + name() + "'");
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    if (transform_) transform_->NoteWrite();  // physics re-reads the layer of what is written
}

void SceneObject::UpdateActiveInHierarchy() {
    Transform* parent = transform_->parent();
    bool sceneLive = scene_ && scene_->isLoaded();
    // Reads just the direct parent's cached flag, which already accounts for the ancestors above
    // it; a stale parent would give a wrong result.
    activeInHierarchy_ = activeSelf_ && sceneLive && (!parent || parent->gameObject()->activeInHierarchy_);
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    bool was = activeInHierarchy_;
    // Recompute the whole subtree; hooks follow once the flags are consistent.
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->UpdateActiveInHierarchy();
        // Children are pushed only after their parent was recomputed, which gives the top-down
        // order the cache needs.
        for (Transform* c : o->transform_->children()) stack.push_back(c->gameObject());
    }
    // Under an inactive parent the own flag changes but the effective state stays false, so no
    // hooks are due.
    if (was == activeInHierarchy_) return;
    Engine& engine = Engine::Current();
    if (activeInHierarchy_) {
        engine.OnObjectActivated(this);
    } else {
        engine.OnObjectDeactivated(this);
    }
}

// Takes ownership and stamps the engine's bookkeeping before any hook can run. On an active object
// the component is created and enabled at once; on an inactive one created_ stays false.
Component* SceneObject::Attach(std::unique_ptr<Component> component, uint32_t hookMask, const TypeInfo* type) {
    Component* c = component.get();
    c->owner_ = this;
    c->type_ = type;
    c->hookMask_ = hookMask;
    c->executionOrder_ = type ? type->executionOrder : 0;
    c->sequence_ = Engine::HasCurrent() ? Engine::Current().NextSequence() : 0;
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        Engine& engine = Engine::Current();
        // Set before OnCreate, so a SetEnabled call made inside that hook is treated as one on a
        // created component.
        c->created_ = true;
        // OnCreate may destroy the component, disable it, enable it or deactivate the object. The
        // weak handle is tested first, so c is not read once it is gone, and enableHooked_
        // prevents a second OnEnable.
        Ref<Component> keep(c);
        Engine::Guard(c, "OnCreate", [c] { c->OnCreate(); });
        if (keep && c->enabled_ && activeInHierarchy_ && !c->enableHooked_) engine.EnableHook(c);
    }
    return c;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.make || type.kind != TypeKind::Component) {
        ReportError("cannot add '" + type.name + "': not a creatable component type");
        return nullptr;
    }
    std::unique_ptr<Object> made = type.make();
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c) return nullptr;
    // Ownership is released only after the cast succeeded; on a failed cast `made` still owns the
    // object and frees it.
    made.release();
    return Attach(std::unique_ptr<Component>(c), type.hookMask, &type);
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (auto& c : components_) {
        if (c->typeInfo() && c->typeInfo()->IsA(&type)) return c.get();
    }
    return nullptr;
}

namespace {
// Splits "A/B/C" into the root name "A" and the rest "B/C", which is searched below that root. If
// the rest is absent or inactive there, the next root of the same name is tried.
SceneObject* FindByPath(std::string_view path) {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (obj->transform()->parent() || obj->name() != first || !obj->scene() || !obj->scene()->isLoaded()) continue;
        if (slash == std::string_view::npos) return obj->activeInHierarchy() ? obj.get() : nullptr;
        Transform* t = obj->transform()->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}
}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath);
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (obj->activeInHierarchy() && obj->name() == nameOrPath) return obj.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (obj->activeInHierarchy() && obj->tag() == tag) return obj.get();
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (obj->activeInHierarchy() && obj->tag() == tag) out.push_back(obj.get());
    }
    return out;
}

}  // namespace engine

namespace engine {

// Puts the new transform into the old one's place in the tree, with the same local values,
// sequence, physics link, parent and children.
void SceneObject::ReplaceTransform(std::unique_ptr<Transform> t, const TypeInfo* type) {
    Transform* old = transform_;
    t->owner_ = this;
    t->type_ = type;
    t->sequence_ = old->sequence_;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->physicsLink = std::move(old->physicsLink);
    t->parent_ = old->parent_;
    t->children_ = old->children_;
    // Overwriting the pointer in place keeps the sibling order, which a removal and an append
    // would lose.
    if (t->parent_) std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t.get());
    for (Transform* c : t->children_) c->parent_ = t.get();
    old->parent_ = nullptr;
    old->children_.clear();
    transform_ = t.get();
    // This assignment destroys the old transform, so the parent, the children and transform_ must
    // already point to the new one.
    components_.front() = std::move(t);
    transform_->NoteWrite();
}

}  // namespace engine
