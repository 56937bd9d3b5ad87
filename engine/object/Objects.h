#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"

namespace engine {

class Template;

// Destroys at the end of the frame, or after `delay` seconds of game time.
void Destroy(Object* target, float delay = 0.0f);
void DestroyImmediate(Object* target);
// Moves a root object (and its subtree) into the scene that survives scene loads.
void KeepAcrossLoads(SceneObject* root);

// Builds a template's object tree; returns nullptr (logged) on bad content.
SceneObject* Instantiate(const Template* tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const Template* tmpl, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Components of T on objects of the loaded scenes, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (!obj->scene() || !obj->scene()->isLoaded()) continue;
        if (!includeInactive && !obj->activeInHierarchy()) continue;
        for (auto& c : obj->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (auto& [id, obj] : Engine::Current().objects()) {
        if (!obj->scene() || !obj->scene()->isLoaded()) continue;
        if (!includeInactive && !obj->activeInHierarchy()) continue;
        for (auto& c : obj->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
    }
    return nullptr;
}

}  // namespace engine
