/*
 * Switches the leg and the held item between their own layers and the overlay layer as interaction
 * records arrive. PickStart notes the item's meshes and their layers and turns the overlay on for
 * the leg, Pick moves the meshes over, and Drop or Throw puts them back. After a throw the camera
 * and the leg stay in overlay until ThrowEnd. OnStart has to run before the first pick, since it
 * supplies the overlay layer's number and the leg's own layer.
 */
#include "world/player/PlayerInteractionsCamera.h"

#include "core/events/RegisterEvent.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Project.h"
#include "world/props/Pickable.h"

using Korvane::Tools::Events::RegisterEvent;

void PlayerInteractionsCamera::Reflect(engine::TypeBuilder<PlayerInteractionsCamera>& r) {
    r.Field("cameraObject", &PlayerInteractionsCamera::cameraObject)
        .Field("renderingLayer", &PlayerInteractionsCamera::renderingLayer)
        .Field("interactionLeg", &PlayerInteractionsCamera::interactionLeg);
}

void PlayerInteractionsCamera::OnEnable() {
    RegisterEvent::KvEventStartListening<PlayerInteractionsEvent>(this);
}

void PlayerInteractionsCamera::OnDisable() {
    RegisterEvent::KvEventStopListening<PlayerInteractionsEvent>(this);
}

void PlayerInteractionsCamera::OnStart() {
    _renderingLayer = engine::LayerMask::NameToLayer(renderingLayer);
    // Read while the leg is still on its own layer; Overlay(false) returns it to this value.
    if (interactionLeg) _legOldLayer = interactionLeg->layer();
}

void PlayerInteractionsCamera::OnKvEvent(PlayerInteractionsEvent kvEventData) {
    switch (kvEventData.Event) {
        case PlayerInteractionsEvents::PickStart:
            // The layers are noted before Pick changes them; noted afterwards, the overlay layer
            // would be stored as the one to go back to.
            RememberMeshes(kvEventData);
            Overlay(true);
            _holding = true;
            break;
        case PlayerInteractionsEvents::Pick:
            // A grab moment after a quick drop would lift the meshes of an item lying on the floor.
            if (_holding) MeshesToOverlay();
            break;
        case PlayerInteractionsEvents::Drop:
            _holding = false;
            Overlay(false);
            RestoreMeshes();
            break;
        case PlayerInteractionsEvents::Throw:
            _holding = false;
            RestoreMeshes();
            break;
        case PlayerInteractionsEvents::ThrowEnd:
            Overlay(false);
            break;
        default:
            break;
    }
}

void PlayerInteractionsCamera::RememberMeshes(const PlayerInteractionsEvent& record) {
    // Everything known about the previous item is dropped first, so a record without an item or
    // main transform leaves nothing for a later restore to touch.
    _pickableTopMesh = nullptr;
    _pickableChildMeshes.clear();
    _pickableChildMeshesOldLayers.clear();
    _pickableTopMeshOldLayer = 0;
    engine::Transform* main = record.Pickable ? record.Pickable->MainTransform() : nullptr;
    if (!main) return;
    engine::SceneObject* item = main->gameObject();
    _pickableTopMesh = item->GetComponent<engine::MeshRenderer>();
    if (_pickableTopMesh) _pickableTopMeshOldLayer = item->layer();
    for (engine::MeshRenderer* mesh : item->GetComponentsInChildren<engine::MeshRenderer>()) {
        // Both vectors grow together, so one index serves a mesh and its layer. Two meshes on
        // layers 0 and 3 store {0, 3}, and RestoreMeshes gives 0 back to the first and 3 to the
        // second.
        _pickableChildMeshes.emplace_back(mesh);
        _pickableChildMeshesOldLayers.push_back(mesh->gameObject()->layer());
    }
}

void PlayerInteractionsCamera::MeshesToOverlay() {
    if (_pickableTopMesh) _pickableTopMesh->gameObject()->SetLayer(_renderingLayer);
    for (auto& mesh : _pickableChildMeshes) {
        if (mesh) mesh->gameObject()->SetLayer(_renderingLayer);
    }
}

void PlayerInteractionsCamera::RestoreMeshes() {
    if (_pickableTopMesh) _pickableTopMesh->gameObject()->SetLayer(_pickableTopMeshOldLayer);
    for (size_t i = 0; i < _pickableChildMeshes.size(); ++i) {
        // An empty Ref is skipped without being removed, which keeps the indexes of the two
        // vectors in step.
        if (_pickableChildMeshes[i])
            _pickableChildMeshes[i]->gameObject()->SetLayer(_pickableChildMeshesOldLayers[i]);
    }
}

void PlayerInteractionsCamera::Overlay(bool on) {
    if (cameraObject) cameraObject->SetActive(on);
    // Switching off twice gives the same result as once, so a Drop record that finds the overlay
    // already off changes nothing.
    if (interactionLeg) interactionLeg->SetLayer(on ? _renderingLayer : _legOldLayer);
}

HC_REGISTER_TYPE(PlayerInteractionsCamera, engine::Behaviour)
