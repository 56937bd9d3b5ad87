/*
 * Builds a spawned object's ancestry by copying the spawner's list and adding the spawner at the
 * end, which keeps the oldest ancestor at the front.
 */
#include "framework/kits/KvSpawnedObject.h"

#include "engine/log/Log.h"

void KvSpawnedObject::SetSpawnedBy(engine::SceneObject* spawnedBy) {
    if (!_parents) _parents = std::make_unique<std::vector<engine::Ref<engine::SceneObject>>>();
    _spawnedBy = spawnedBy;
    if (!spawnedBy) return;
    if (const auto* spawner = spawnedBy->GetComponent<KvSpawnedObject>(); spawner && spawner->_parents) {
        // Copied first: the spawner may be this very object.
        const std::vector<engine::Ref<engine::SceneObject>> ancestry = *spawner->_parents;
        // If A spawned B and B now spawns C, B's list is [A]: C takes over [A] here and adds B
        // below, giving [A, B].
        _parents->insert(_parents->end(), ancestry.begin(), ancestry.end());
    }
    _parents->emplace_back(spawnedBy);
}

engine::SceneObject* KvSpawnedObject::GetRootParent() const {
    if (!_parents || _parents->empty()) return nullptr;
    engine::SceneObject* root = _parents->front().get();
    if (root) engine::Log::Info(root->name());
    return root;
}

std::vector<engine::SceneObject*> KvSpawnedObject::Parents() const {
    std::vector<engine::SceneObject*> out;
    if (_parents) {
        for (const auto& parent : *_parents) out.push_back(parent.get());
    }
    return out;
}

HC_REGISTER_TYPE(KvSpawnedObject, engine::Behaviour)
