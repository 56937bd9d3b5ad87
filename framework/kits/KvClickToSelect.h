#pragma once

#include <cstdint>
#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

enum class ClickToSelectEventType : int32_t {
    EnableDisable = 0,
    ChangeTag = 1,
    OnSelection = 2,
    OnRelease = 3
};

struct KvClickToSelectEvent {
    ClickToSelectEventType EventType{};
    bool Enable = false;
    std::string Tag;
    engine::Ref<engine::SceneObject> SceneObject;

    static void EnableClickToSelect(bool state);
    static void ChangeTag(std::string tag);
    static void OnSelection(engine::SceneObject* go);
    static void OnRelease(engine::SceneObject* go);

private:
    static KvClickToSelectEvent _e;
};

// Press on a tagged object (triggers count) to select it, release to let it go; the notices are raised
// only while enabled, but the selection is kept either way.
class KvClickToSelect : public engine::Behaviour,
                        public Korvane::Tools::Events::IKvEventListener<KvClickToSelectEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvClickToSelect>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // A kind outside the enumeration fails with std::out_of_range.
    void OnKvEvent(KvClickToSelectEvent kvEventData) override;

    bool isEnabled = true;
    int layersToHit = engine::kAllLayers;
    bool tagFilter = true;
    std::string tagToFilter = "Selectable";

protected:
    virtual bool CastRay(engine::RaycastHit& hit);

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SceneObject> _selectedObject;
};
