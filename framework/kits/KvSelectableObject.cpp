/*
 * Fans a selection switch out to up to five feedback parts, each of which may be left unset.
 * Select and Deselect visit the parts in the same order.
 */
#include "framework/kits/KvSelectableObject.h"

void KvSelectableObject::Reflect(engine::TypeBuilder<KvSelectableObject>& r) {
    r.Field("selectionOffset", &KvSelectableObject::selectionOffset)
        .Field("selectionMaterial", &KvSelectableObject::selectionMaterial)
        .Field("selectionOutliner", &KvSelectableObject::selectionOutliner)
        .Field("selectionParticles", &KvSelectableObject::selectionParticles)
        .Field("selectionObjects", &KvSelectableObject::selectionObjects);
}

// There is no test for an object already selected, so a repeated call runs every part again.
void KvSelectableObject::Select() {
    // The flag changes before the parts run, so a part that asks IsSelected meanwhile gets the new
    // state.
    _isSelected = true;
    if (selectionOffset) selectionOffset->ApplySelectionOffset();
    if (selectionMaterial) selectionMaterial->Select();
    if (selectionOutliner) selectionOutliner->Select();
    if (selectionParticles) selectionParticles->Select();
    if (selectionObjects) selectionObjects->Select();
}

// Runs the parts' undo even when Select was never called, so each part has to cope with that.
void KvSelectableObject::Deselect() {
    _isSelected = false;
    if (selectionOffset) selectionOffset->RemoveSelectionOffset();
    if (selectionMaterial) selectionMaterial->Deselect();
    if (selectionOutliner) selectionOutliner->Deselect();
    if (selectionParticles) selectionParticles->Deselect();
    if (selectionObjects) selectionObjects->Deselect();
}

HC_REGISTER_TYPE(KvSelectableObject, KvSelectionBase)
