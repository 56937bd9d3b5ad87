#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class Template;
}

class Broken;
class ItemPhysics;

// A prop that shatters when, while live, it meets a contact harder than its threshold, and that a task
// can put back. The shattered copy is made at the first break and reused after that.
class Breakable : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Breakable>& r);

    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // Puts a broken prop back, frozen, where it broke.
    void ResetBreakable();

    bool hasBroken() const { return _hasBroken; }
    Broken* broken() const { return _broken.get(); }

    engine::Ref<engine::Template> brokenTemplate;
    float breakForceThreshold = 7.0f;

private:
    void Break();

    engine::Ref<ItemPhysics> _itemPhysics;
    bool _hasBroken = false;
    engine::Ref<Broken> _broken;
};
