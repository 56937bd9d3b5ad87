#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvSpawnerBase.h"

// Spawns scene objects, stamping each copy with its spawner and ancestry.
class KvSpawnManagerBase : public KvSpawnerBase<engine::SceneObject> {
public:
    static void Reflect(engine::TypeBuilder<KvSpawnManagerBase>& r);

    // An index outside templatesToSpawn, or an unset template there, throws std::out_of_range.
    engine::SceneObject* Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::SceneObject* spawnedBy,
                               int index) override;
    void OnEnable() override = 0;
    void OnDisable() override = 0;

protected:
    KvSpawnManagerBase() = default;
};
