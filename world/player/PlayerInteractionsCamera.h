#pragma once

#include <string>
#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/player/PlayerInteractionsEvent.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

// While the cat carries something, an overlay camera draws the held item and the cat's leg, so they
// never sink into walls: both move to a layer only that camera draws, and back afterwards.
class PlayerInteractionsCamera : public engine::Behaviour,
                                 public Korvane::Tools::Events::IKvEventListener<PlayerInteractionsEvent> {
public:
    static void Reflect(engine::TypeBuilder<PlayerInteractionsCamera>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(PlayerInteractionsEvent kvEventData) override;

    engine::Ref<engine::SceneObject> cameraObject;
    std::string renderingLayer = "CatLeg";
    engine::Ref<engine::SceneObject> interactionLeg;

private:
    void RememberMeshes(const PlayerInteractionsEvent& record);
    void MeshesToOverlay();
    void RestoreMeshes();
    void Overlay(bool on);

    int _renderingLayer = 0;
    int _legOldLayer = 0;
    engine::Ref<engine::MeshRenderer> _pickableTopMesh;
    std::vector<engine::Ref<engine::MeshRenderer>> _pickableChildMeshes;
    int _pickableTopMeshOldLayer = 0;
    std::vector<int> _pickableChildMeshesOldLayers;
    // From the pick's start until the item leaves the paw.
    bool _holding = false;
};
