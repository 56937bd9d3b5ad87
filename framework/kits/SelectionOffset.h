/*
 * Declares the selection offset and the state its two directions share: a saved pose, and a tween
 * handle each, so a running move can be retargeted or killed.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "framework/kits/KvSelectionInterfaces.h"
#include "framework/kits/TransformData.h"

// Raises a model by a local offset while selected and brings it back to the pose saved before.
class SelectionOffset : public engine::Behaviour, public ISelectionOffset {
public:
    static void Reflect(engine::TypeBuilder<SelectionOffset>& r);

    void OnStart() override { _transform = transform(); }
    void OnDisable() override;

    void ApplySelectionOffset() override;
    void RemoveSelectionOffset() override;

    // Holds the whole local pose, though removal uses only its position.
    const TransformData& SavedData() const { return _savedData; }

    // Added to the local position, so it follows the axes of the holder's parent.
    engine::Vector3 selectionOffset{0, 1, 0};
    engine::Ref<engine::Transform> modelHolder;
    // When false, both moves are immediate and the two times below are not used.
    bool useTween = true;
    float applyOffsetTime = 0.25f;
    float removeOffsetTime = 0.1f;

private:
    void SaveHolder();

    TransformData _savedData;
    engine::Ref<engine::Transform> _transform;
    engine::TweenHandle _modelSelectionTween;
    engine::TweenHandle _modelRemovalTween;
};
