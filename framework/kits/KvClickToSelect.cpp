/*
 * Selects an object on mouse press and lets it go on release, telling others through
 * KvClickToSelectEvent. That one event type runs both ways: EnableDisable and ChangeTag records
 * come in to OnKvEvent, OnSelection and OnRelease records go out from OnUpdate. The raisers share
 * one static record, so only the field belonging to the kind is current. The object picked on
 * press stays in _selectedObject until the button goes up.
 */
#include "framework/kits/KvClickToSelect.h"

#include <stdexcept>

#include "core/events/KvEventManager.h"
#include "core/events/RegisterEvent.h"
#include "framework/kits/KvPointerRay.h"

using Korvane::Tools::Events::KvEventManager;
using Korvane::Tools::Events::RegisterEvent;

KvClickToSelectEvent KvClickToSelectEvent::_e;

void KvClickToSelectEvent::EnableClickToSelect(bool state) {
    _e.EventType = ClickToSelectEventType::EnableDisable;
    _e.Enable = state;
    KvEventManager::TriggerEvent(_e);
}

void KvClickToSelectEvent::ChangeTag(std::string tag) {
    _e.EventType = ClickToSelectEventType::ChangeTag;
    _e.Tag = std::move(tag);
    KvEventManager::TriggerEvent(_e);
}

void KvClickToSelectEvent::OnSelection(engine::SceneObject* go) {
    _e.EventType = ClickToSelectEventType::OnSelection;
    _e.SceneObject = go;
    KvEventManager::TriggerEvent(_e);
}

void KvClickToSelectEvent::OnRelease(engine::SceneObject* go) {
    _e.EventType = ClickToSelectEventType::OnRelease;
    _e.SceneObject = go;
    KvEventManager::TriggerEvent(_e);
}

void KvClickToSelect::Reflect(engine::TypeBuilder<KvClickToSelect>& r) {
    r.Field("isEnabled", &KvClickToSelect::isEnabled)
        .Field("layersToHit", &KvClickToSelect::layersToHit)
        .Field("tagFilter", &KvClickToSelect::tagFilter)
        .Field("tagToFilter", &KvClickToSelect::tagToFilter);
}

void KvClickToSelect::OnCreate() {
    _camera = GetComponent<engine::Camera>();
}

void KvClickToSelect::OnEnable() {
    RegisterEvent::KvEventStartListening<KvClickToSelectEvent>(this);
}

void KvClickToSelect::OnDisable() {
    RegisterEvent::KvEventStopListening<KvClickToSelectEvent>(this);
}

void KvClickToSelect::OnKvEvent(KvClickToSelectEvent kvEventData) {
    switch (kvEventData.EventType) {
        case ClickToSelectEventType::EnableDisable:
            isEnabled = kvEventData.Enable;
            return;
        case ClickToSelectEventType::ChangeTag:
            tagToFilter = kvEventData.Tag;
            return;
        // The component's own notices come back to it while it listens; without these cases they
        // would reach the throw below.
        case ClickToSelectEventType::OnSelection:
        case ClickToSelectEventType::OnRelease:
            return;
    }
    // Reached only by a value outside the enumeration, such as 7, since each named kind returns
    // above.
    throw std::out_of_range("click-to-select kind " +
                            std::to_string(static_cast<int>(kvEventData.EventType)));
}

bool KvClickToSelect::CastRay(engine::RaycastHit& hit) {
    // Without a camera the test stops here and reports no hit, before the dereference.
    return _camera &&
           kvdetail::CastPointerRay(*_camera, layersToHit, engine::QueryTriggerInteraction::Collide, hit);
}

void KvClickToSelect::OnUpdate() {
    if (!_camera) return;
    if (engine::Input::GetMouseButtonDown(0) && !_selectedObject) {
        // The pick runs while disabled too, so isEnabled governs the notices alone: if it is
        // turned on between press and release, OnRelease is raised with no OnSelection before it.
        const auto picked = kvdetail::Pick(*_camera, layersToHit, engine::QueryTriggerInteraction::Collide,
                                           tagFilter, tagToFilter, _selectedObject);
        if (picked == kvdetail::PickResult::Filtered) return;
        if (picked == kvdetail::PickResult::Picked && isEnabled) {
            KvClickToSelectEvent::OnSelection(_selectedObject.get());
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && _selectedObject) {
        // Raised before the reset, because the notice takes its object from _selectedObject.
        if (isEnabled) KvClickToSelectEvent::OnRelease(_selectedObject.get());
        _selectedObject.Reset();
    }
}

HC_REGISTER_TYPE(KvClickToSelect, engine::Behaviour)
