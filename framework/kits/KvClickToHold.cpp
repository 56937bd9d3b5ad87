/*
 * Runs the press, hold and release of an object under the pointer, and the events that steer it.
 * KvClickToHoldEvent's raisers fill one shared record and trigger it; a listening KvClickToHold
 * takes it in OnKvEvent and changes its settings or held object. OnUpdate drives the hold: a press
 * picks into _selectedObject and raises the selection notice, frames with an object held raise
 * updates, and letting the button go raises the release notice and clears the reference.
 */
#include "framework/kits/KvClickToHold.h"

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "engine/input/Cursor.h"
#include "framework/kits/KvPointerRay.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

KvClickToHoldEvent KvClickToHoldEvent::_e;

void KvClickToHoldEvent::EnableClickToHold(bool state) {
    _e.Event = ClickToHoldEvents::EnableDisable;
    _e.Enable = state;
    KvEventManager::TriggerEvent(_e);
}

void KvClickToHoldEvent::ChangeTag(std::string tag) {
    _e.Event = ClickToHoldEvents::ChangeTag;
    // Enable and SceneObject keep values from earlier calls, which OnKvEvent does not read for
    // this kind.
    _e.Tag = std::move(tag);
    KvEventManager::TriggerEvent(_e);
}

void KvClickToHoldEvent::ReplaceObject(engine::SceneObject* obj) {
    _e.Event = ClickToHoldEvents::ReplaceObject;
    _e.SceneObject = obj;
    KvEventManager::TriggerEvent(_e);
}

void KvClickToHold::Reflect(engine::TypeBuilder<KvClickToHold>& r) {
    r.Field("isEnabled", &KvClickToHold::isEnabled)
        .Field("layersToHit", &KvClickToHold::layersToHit)
        .Field("tagFilter", &KvClickToHold::tagFilter)
        .Field("tagToFilter", &KvClickToHold::tagToFilter);
}

void KvClickToHold::OnCreate() {
    _camera = GetComponent<engine::Camera>();
    _transform = transform();
}

void KvClickToHold::OnEnable() {
    RegisterEvent::KvEventStartListening<KvClickToHoldEvent>(this);
}

void KvClickToHold::OnDisable() {
    RegisterEvent::KvEventStopListening<KvClickToHoldEvent>(this);
}

void KvClickToHold::OnKvEvent(KvClickToHoldEvent kvEventData) {
    switch (kvEventData.Event) {
        case ClickToHoldEvents::EnableDisable:
            isEnabled = kvEventData.Enable;
            break;
        case ClickToHoldEvents::ChangeTag:
            tagToFilter = kvEventData.Tag;
            break;
        case ClickToHoldEvents::ReplaceObject:
            // Swaps the held object without a selection or release notice; later updates and the
            // release then concern the new object.
            ReplaceSelectableObject(kvEventData.SceneObject.get());
            break;
    }
}

bool KvClickToHold::CastRay(engine::RaycastHit& hit) {
    // The camera test comes first so that a missing camera gives false instead of being
    // dereferenced.
    return _camera &&
           kvdetail::CastPointerRay(*_camera, layersToHit, engine::QueryTriggerInteraction::UseGlobal, hit);
}

void KvClickToHold::OnUpdate() {
    if (!isEnabled || !_camera) return;
    if (engine::Input::GetMouseButtonDown(0) && !_selectedObject) {
        const auto picked = kvdetail::Pick(*_camera, layersToHit, engine::QueryTriggerInteraction::UseGlobal,
                                           tagFilter, tagToFilter, _selectedObject);
        if (picked == kvdetail::PickResult::Filtered) return;
        if (picked == kvdetail::PickResult::Picked) {
            _onSelection.Invoke(_selectedObject.get());
            engine::Cursor::SetVisible(false);
        }
    }
    // Tested after the press, so a press and release seen in the same frame still give a selection
    // followed by a release.
    if (engine::Input::GetMouseButtonUp(0) && _selectedObject) {
        engine::SceneObject* released = _selectedObject.get();
        _onRelease.Invoke(released, kvdetail::PointerWorldPoint(*_camera, released->transform()->position()));
        // Clearing comes after the notice and makes the check below fail, so the frame of the
        // release raises no update.
        _selectedObject.Reset();
        engine::Cursor::SetVisible(true);
    }
    if (_selectedObject) {
        engine::SceneObject* held = _selectedObject.get();
        _onUpdate.Invoke(held, kvdetail::PointerWorldPoint(*_camera, held->transform()->position()));
    }
}

void KvClickToHoldEventDispatcher::Reflect(engine::TypeBuilder<KvClickToHoldEventDispatcher>& r) {
    r.Method("Enable", &KvClickToHoldEventDispatcher::Enable)
        .Method("Disable", &KvClickToHoldEventDispatcher::Disable)
        .Method("ChangeTag", &KvClickToHoldEventDispatcher::ChangeTag);
}

HC_REGISTER_TYPE(KvClickToHold, engine::Behaviour)
HC_REGISTER_TYPE(KvClickToHoldEventDispatcher, engine::Behaviour)
