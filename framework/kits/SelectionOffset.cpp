/*
 * Moves a model holder by an offset and back, at once or by tween. Applying saves the holder's
 * local pose, and removing returns to the saved position, so Remove relies on an earlier Apply.
 */
#include "framework/kits/SelectionOffset.h"

#include "engine/tween/TransformTweens.h"

void SelectionOffset::Reflect(engine::TypeBuilder<SelectionOffset>& r) {
    r.Field("selectionOffset", &SelectionOffset::selectionOffset)
        .Field("modelHolder", &SelectionOffset::modelHolder)
        .Field("useTween", &SelectionOffset::useTween)
        .Field("applyOffsetTime", &SelectionOffset::applyOffsetTime)
        .Field("removeOffsetTime", &SelectionOffset::removeOffsetTime);
}

void SelectionOffset::OnDisable() {
    // Stops both moves so that neither keeps changing the holder once this component is disabled.
    _modelSelectionTween.Kill();
    _modelRemovalTween.Kill();
}

void SelectionOffset::SaveHolder() {
    _savedData =
        TransformData(modelHolder->localPosition(), modelHolder->localRotation(), modelHolder->localScale());
}

void SelectionOffset::ApplySelectionOffset() {
    if (!modelHolder) return;
    const engine::Vector3 target = modelHolder->localPosition() + selectionOffset;
    if (!useTween) {
        SaveHolder();
        modelHolder->SetLocalPosition(target);
        return;
    }
    // A second selection while rising aims at the first target again instead of climbing higher.
    if (_modelSelectionTween.IsPlaying()) {
        // With 0 saved and an offset of 1, a call at height 0.4 aims at 1, not 1.4.
        _modelSelectionTween.ChangeEndValue(engine::TweenValue(_savedData.position + selectionOffset));
        return;
    }
    // Skipped while a rise is running, since a pose taken midway would become the position to
    // return to.
    SaveHolder();
    _modelSelectionTween = engine::Tween::DOLocalMove(*modelHolder, target, applyOffsetTime);
}

void SelectionOffset::RemoveSelectionOffset() {
    if (!modelHolder) return;
    if (!useTween) {
        modelHolder->SetLocalPosition(_savedData.position);
        return;
    }
    // Stopped before the way back starts, or two tweens would move the same holder at once.
    _modelSelectionTween.Kill();
    if (_modelRemovalTween.IsPlaying()) {
        _modelRemovalTween.ChangeEndValue(engine::TweenValue(_savedData.position));
        return;
    }
    _modelRemovalTween = engine::Tween::DOLocalMove(*modelHolder, _savedData.position, removeOffsetTime);
}

HC_REGISTER_TYPE(SelectionOffset, engine::Behaviour)
