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

SceneObject* Instantiate(const Template* tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!tmpl) {
        ReportError("Instantiate: the template is missing");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    Scene staging("staging", "", -1);
    SceneBuilder builder(engine, &staging, tmpl->file());
    SceneObject* root = nullptr;
    try {
        root = builder.Build(tmpl->root(), nullptr, true);
        builder.Finish();
    } catch (const ContentError& e) {
        builder.Abandon();
        ReportError(std::string("Instantiate: ") + e.what());
        return nullptr;
    }
    Scene* target = parent ? parent->gameObject()->scene() : engine.scenes().activeScene();
    engine.MoveToScene(root, target);
    root->transform()->SetPositionAndRotation(position, rotation);
    if (parent) root->transform()->SetParent(parent, true);
    engine.ActivateRoots({root});
    return root;
}

SceneObject* Instantiate(const Template* tmpl, Transform* parent, bool worldPositionStays) {
    if (!tmpl) {
        ReportError("Instantiate: the template is missing");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    Scene staging("staging", "", -1);
    SceneBuilder builder(engine, &staging, tmpl->file());
    SceneObject* root = nullptr;
    try {
        root = builder.Build(tmpl->root(), nullptr, true);
        builder.Finish();
    } catch (const ContentError& e) {
        builder.Abandon();
        ReportError(std::string("Instantiate: ") + e.what());
        return nullptr;
    }
    Scene* target = parent ? parent->gameObject()->scene() : engine.scenes().activeScene();
    engine.MoveToScene(root, target);
    if (parent) root->transform()->SetParent(parent, worldPositionStays);
    engine.ActivateRoots({root});
    return root;
}

}  // namespace engine
