#pragma once

#include <deque>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace engine {

class Template;

// Copies of a template made up front and handed out again and again. An exhausted pool reuses the
// copy spawned longest ago, so a spawn never returns nothing while the template exists.
class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(const Template* tmpl, int size, Transform* parent = nullptr);

    SceneObject* Spawn(Vector3 position, Quaternion rotation);
    void Recycle(SceneObject* copy);
    int size() const { return static_cast<int>(all_.size()); }
    int available() const { return static_cast<int>(free_.size()); }

private:
    SceneObject* MakeCopy();
    Ref<Object> templateOwner_;
    const Template* template_ = nullptr;
    Ref<Transform> parent_;
    std::vector<Ref<SceneObject>> all_;
    std::deque<Ref<SceneObject>> free_;
    std::deque<Ref<SceneObject>> spawned_;
};

}  // namespace engine
