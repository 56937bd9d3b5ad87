#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

// On a spawned copy: who spawned it, and the whole spawn ancestry from the oldest ancestor down to
// the direct spawner.
class KvSpawnedObject : public engine::Behaviour {
public:
    // Records `spawnedBy` and appends its own ancestry and then itself (again on a second call).
    // A null spawner is recorded as none and appends nothing.
    void SetSpawnedBy(engine::SceneObject* spawnedBy);
    // The oldest ancestor (its name is logged), or null when no spawner was recorded.
    engine::SceneObject* GetRootParent() const;

    engine::SceneObject* SpawnedBy() const { return _spawnedBy.get(); }
    std::vector<engine::SceneObject*> Parents() const;

private:
    std::unique_ptr<std::vector<engine::Ref<engine::SceneObject>>> _parents;
    engine::Ref<engine::SceneObject> _spawnedBy;
};
