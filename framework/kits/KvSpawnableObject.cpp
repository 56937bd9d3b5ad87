/*
 * Narrows the spawn manager to template 0 and a fixed spawner; the overload without arguments
 * takes its pose from the spawn point.
 */
#include "framework/kits/KvSpawnableObject.h"

#include <stdexcept>

void KvSpawnableObject::Reflect(engine::TypeBuilder<KvSpawnableObject>& r) {
    r.Field("spawnAt", &KvSpawnableObject::spawnAt);
}

engine::SceneObject* KvSpawnableObject::Spawn(engine::Vector3 pos, engine::Quaternion rot,
                                              engine::SceneObject* /*spawnedBy*/, int /*index*/) {
    // The qualified name reaches the base version; an unqualified call would enter this override
    // again without end.
    return KvSpawnManagerBase::Spawn(pos, rot, gameObject(), 0);
}

engine::SceneObject* KvSpawnableObject::Spawn() {
    if (!spawnAt) throw std::logic_error("KvSpawnableObject has no spawn point");
    return Spawn(spawnAt->position(), spawnAt->rotation(), gameObject(), 0);
}

HC_REGISTER_TYPE(KvSpawnableObject, KvSpawnManagerBase)
