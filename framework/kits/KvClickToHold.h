/*
 * Declares the hold event, the component that tracks the held object, and a dispatcher that turns
 * plain calls into events. Settings travel in through KvClickToHoldEvent, while notices go out
 * through three static observables. Neither path is tied to one instance: a record is not
 * addressed to a particular KvClickToHold, and a subscriber hears from all of them, with just the
 * object passed to tell them apart.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/events/IKvEventListener.h"
#include "core/observables/KvObservable.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

enum class ClickToHoldEvents : int32_t { EnableDisable = 0, ChangeTag = 1, ReplaceObject = 2 };

// Event tells which payload field counts: Enable, Tag or SceneObject. The other two may hold
// values from earlier calls, since the raisers reuse one record.
struct KvClickToHoldEvent {
    ClickToHoldEvents Event{};
    bool Enable = false;
    std::string Tag;
    engine::Ref<engine::SceneObject> SceneObject;

    static void EnableClickToHold(bool state);
    static void ChangeTag(std::string tag);
    static void ReplaceObject(engine::SceneObject* obj);

private:
    static KvClickToHoldEvent _e;
};

// Press on a tagged object to hold it: a selection notice, then an update every frame with the
// pointer's world point at the object's depth, and a release notice. The cursor hides while holding.
class KvClickToHold : public engine::Behaviour,
                      public Korvane::Tools::Events::IKvEventListener<KvClickToHoldEvent> {
public:
    using SelectionCallback = KvCallback<engine::SceneObject*>;
    using PointCallback = KvCallback<engine::SceneObject*, engine::Vector3>;

    static void Reflect(engine::TypeBuilder<KvClickToHold>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnKvEvent(KvClickToHoldEvent kvEventData) override;

    // Static, so a listener can subscribe before a KvClickToHold exists, and its subscription does
    // not end with the component.
    static void AddOnSelection(const SelectionCallback& callback) { _onSelection.AddListener(callback); }
    static void RemoveOnSelection(const SelectionCallback& callback) {
        _onSelection.RemoveListener(callback);
    }
    static void AddOnUpdate(const PointCallback& callback) { _onUpdate.AddListener(callback); }
    static void RemoveOnUpdate(const PointCallback& callback) { _onUpdate.RemoveListener(callback); }
    static void AddOnRelease(const PointCallback& callback) { _onRelease.AddListener(callback); }
    static void RemoveOnRelease(const PointCallback& callback) { _onRelease.RemoveListener(callback); }

    bool isEnabled = true;
    int layersToHit = engine::kAllLayers;
    bool tagFilter = true;
    // A ChangeTag record replaces it at run time; an object already held stays held, as the tag is
    // used in the pick alone.
    std::string tagToFilter = "Draggable";

protected:
    virtual bool CastRay(engine::RaycastHit& hit);

private:
    // Sets the reference and nothing else: no notice is raised and the cursor stays as it is.
    void ReplaceSelectableObject(engine::SceneObject* obj) { _selectedObject = obj; }

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _transform;
    // Empty means nothing is held. A press is looked at only then, while updates and the release
    // need it set.
    engine::Ref<engine::SceneObject> _selectedObject;

    static inline KvObservable<engine::SceneObject*> _onSelection;
    static inline KvObservable<engine::SceneObject*, engine::Vector3> _onUpdate;
    static inline KvObservable<engine::SceneObject*, engine::Vector3> _onRelease;
};

// For UI bindings.
class KvClickToHoldEventDispatcher : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvClickToHoldEventDispatcher>& r);

    void Enable() { KvClickToHoldEvent::EnableClickToHold(true); }
    void Disable() { KvClickToHoldEvent::EnableClickToHold(false); }
    void ChangeTag(std::string tag) { KvClickToHoldEvent::ChangeTag(std::move(tag)); }
};
