/*
 * Destroys, keeps and instantiates objects through the current engine. Instantiate builds the copy
 * in a temporary scene, moves it to the parent's scene or the active one, places it, and activates
 * it last, so activation finds the final pose and parent.
 */
#include "engine/object/Objects.h"

#include "engine/core/Diagnostics.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManagerImpl.h"
#include "engine/scene/Template.h"

namespace engine {

void Destroy(Object* target, float delay) {
    if (target && Engine::HasCurrent()) Engine::Current().DestroyLater(target, delay);
}

void DestroyImmediate(Object* target) {
    if (target && Engine::HasCurrent()) Engine::Current().DestroyNow(target);
}

void KeepAcrossLoads(SceneObject* root) { Engine::Current().scenes().KeepAcrossLoads(root); }

namespace {

// Builds the template's tree in a scene of its own and moves it into `target` without waking it.
SceneObject* BuildCopy(const Template* tmpl, Scene* target) {
    if (!tmpl) {
        ReportError("Instantiate: the template is missing");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    // This scene is a local, so the finished tree has to move out of it before the function
    // returns.
    Scene staging("staging", "", -1);
    SceneBuilder builder(engine, &staging, tmpl->file());
    SceneObject* root = nullptr;
    try {
        root = builder.Build(tmpl->root(), nullptr, true);
        builder.Finish();
    } catch (const ContentError& e) {
        // Content errors end here as a log entry and nullptr; other exceptions pass on to the
        // caller.
        builder.Abandon();
        ReportError(std::string("Instantiate: ") + e.what());
        return nullptr;
    }
    engine.MoveToScene(root, target);
    return root;
}

Scene* SceneFor(Transform* parent) {
    return parent ? parent->gameObject()->scene() : Engine::Current().scenes().activeScene();
}

}  // namespace

SceneObject* Instantiate(const Template* tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
    SceneObject* root = BuildCopy(tmpl, SceneFor(parent));
    if (!root) return nullptr;
    // The pose is set while the copy is a root, so it is in world space, and SetParent then keeps
    // it: position (5,0,0) under an unrotated, unscaled parent at (2,0,0) becomes local (3,0,0).
    root->transform()->SetPositionAndRotation(position, rotation);
    if (parent) root->transform()->SetParent(parent, true);
    Engine::Current().ActivateRoots({root});
    return root;
}

SceneObject* Instantiate(const Template* tmpl, Transform* parent, bool worldPositionStays) {
    SceneObject* root = BuildCopy(tmpl, SceneFor(parent));
    if (!root) return nullptr;
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    Engine::Current().ActivateRoots({root});
    return root;
}

}  // namespace engine
