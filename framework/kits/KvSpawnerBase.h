/*
 * Holds the template list and a spawner reference for spawners of one object type, and leaves the
 * spawning itself to derived classes.
 */
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/kits/KvMovementInterfaces.h"

// Spawns copies of its templates as TSpawnedObject.
template <class TSpawnedObject>
class KvSpawnerBase : public engine::Behaviour, public IKvSpawn<TSpawnedObject> {
public:
    TSpawnedObject* Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::SceneObject* spawnedBy,
                          int spawnIndex) override = 0;

    engine::SceneObject* SpawnedBy() const { return _spawnedBy.get(); }

    std::vector<engine::Ref<engine::Template>> templatesToSpawn;

protected:
    KvSpawnerBase() = default;
    // Sets the spawner's own reference, which is separate from the record a KvSpawnedObject keeps
    // on a copy.
    void SetSpawnedBy(engine::SceneObject* spawnedBy) { _spawnedBy = spawnedBy; }

private:
    engine::Ref<engine::SceneObject> _spawnedBy;
};
