/*
 * Instantiates the template at a given index and makes sure the copy carries a KvSpawnedObject
 * that records its spawner.
 */
#include "framework/kits/KvSpawnManagerBase.h"

#include <stdexcept>

#include "engine/object/Objects.h"
#include "framework/kits/KvSpawnedObject.h"

void KvSpawnManagerBase::Reflect(engine::TypeBuilder<KvSpawnManagerBase>& r) {
    r.Field("templatesToSpawn", &KvSpawnManagerBase::templatesToSpawn);
}

engine::SceneObject* KvSpawnManagerBase::Spawn(engine::Vector3 pos, engine::Quaternion rot,
                                               engine::SceneObject* spawnedBy, int index) {
    // With two templates, 0 and 1 pass while -1 and 2 throw. The unset test comes last so that it
    // reads only a valid slot.
    if (index < 0 || static_cast<size_t>(index) >= templatesToSpawn.size() || !templatesToSpawn[index]) {
        throw std::out_of_range("KvSpawnManagerBase: no template at that index");
    }
    engine::SceneObject* copy = engine::Instantiate(templatesToSpawn[index].get(), pos, rot);
    auto* spawned = copy->GetComponent<KvSpawnedObject>();
    // A template may already bring the component, so one is added only when missing.
    if (!spawned) spawned = copy->AddComponent<KvSpawnedObject>();
    spawned->SetSpawnedBy(spawnedBy);
    return copy;
}

HC_REGISTER_TYPE(KvSpawnManagerBase, engine::Behaviour)
