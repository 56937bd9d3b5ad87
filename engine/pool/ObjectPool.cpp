/*
 * Moves copies of a template between two queues, free_ and spawned_, taking from the front and
 * adding at the back, so the front of spawned_ is the copy spawned longest ago.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/object/Objects.h"
#include "engine/scene/Template.h"

namespace engine {

ObjectPool::ObjectPool(const Template* tmpl, int size, Transform* parent) : template_(tmpl), parent_(parent) {
    // The Ref lets MakeCopy notice that the template is gone; the raw pointer alone could not
    // tell.
    templateOwner_ = const_cast<Template*>(tmpl);
    for (int i = 0; i < size; ++i) {
        if (SceneObject* copy = MakeCopy()) {
            copy->SetActive(false);
            free_.emplace_back(copy);
        }
    }
}

SceneObject* ObjectPool::MakeCopy() {
    if (!template_ || !templateOwner_) return nullptr;
    SceneObject* copy = Instantiate(template_, parent_.get());
    if (copy) all_.emplace_back(copy);
    return copy;
}

SceneObject* ObjectPool::Spawn(Vector3 position, Quaternion rotation) {
    // Copies destroyed elsewhere leave empty Refs behind, which must go before front() is used
    // below.
    std::erase_if(free_, [](const Ref<SceneObject>& r) { return !r; });
    std::erase_if(spawned_, [](const Ref<SceneObject>& r) { return !r; });
    SceneObject* copy = nullptr;
    if (!free_.empty()) {
        copy = free_.front().get();
        free_.pop_front();
    } else if (!spawned_.empty()) {
        // With a pool of 2 and nothing recycled, the third Spawn takes back the first copy.
        copy = spawned_.front().get();
        spawned_.pop_front();
        copy->SetActive(false);
    } else {
        copy = MakeCopy();
    }
    if (!copy) return nullptr;
    copy->transform()->SetPositionAndRotation(position, rotation);
    copy->SetActive(true);
    spawned_.emplace_back(copy);
    return copy;
}

void ObjectPool::Recycle(SceneObject* copy) {
    if (!copy) return;
    auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Ref<SceneObject>& r) { return r.get() == copy; });
    // A second Recycle of the same copy, or one from elsewhere, ends here, so no copy enters free_
    // twice.
    if (it == spawned_.end()) return;
    spawned_.erase(it);
    copy->SetActive(false);
    free_.emplace_back(copy);
}

}  // namespace engine
