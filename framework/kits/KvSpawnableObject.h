#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "framework/kits/KvSpawnManagerBase.h"

// Spawns the first template at `spawnAt`, always as its own object's spawn.
class KvSpawnableObject : public KvSpawnManagerBase {
public:
    static void Reflect(engine::TypeBuilder<KvSpawnableObject>& r);

    void OnEnable() override {}
    void OnDisable() override {}
    // The spawner and index given are ignored: its own object and template 0 are used.
    engine::SceneObject* Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::SceneObject* spawnedBy,
                               int index) override;
    // Needs `spawnAt`.
    engine::SceneObject* Spawn();

    engine::Ref<engine::Transform> spawnAt;
};
