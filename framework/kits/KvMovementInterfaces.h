/*
 * Declares what can be moved to a point and what can spawn objects; SceneObject is used by pointer
 * alone, so a forward declaration is enough.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

class IKvMovable {
public:
    virtual ~IKvMovable() = default;
    virtual void Move(engine::Vector3 pos) = 0;
};

template <class TSpawnedObject>
class IKvSpawn {
public:
    virtual ~IKvSpawn() = default;
    virtual TSpawnedObject* Spawn(engine::Vector3 pos, engine::Quaternion rot, engine::SceneObject* spawnedBy,
                                  int index) = 0;
};
