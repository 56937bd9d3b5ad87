#pragma once

namespace engine {
class Transform;
}

// A prop the cat can carry: taken, moved to the paw, put down or thrown.
class IPickable {
public:
    virtual ~IPickable() = default;
    virtual void PickStart() = 0;
    virtual void Pick(engine::Transform* pickPoint) = 0;
    virtual void Drop(engine::Transform* dropPoint) = 0;
    virtual void Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) = 0;
};
