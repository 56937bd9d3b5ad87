#pragma once

#include "engine/object/Ref.h"
#include "framework/kits/KvSelectionBase.h"
#include "framework/kits/KvSelectionMaterial.h"
#include "framework/kits/KvSelectionObjects.h"
#include "framework/kits/KvSelectionOutliner.h"
#include "framework/kits/KvSelectionParticles.h"
#include "framework/kits/SelectionOffset.h"

// Visible selection feedback of an object, composed of optional parts: a raised model, a material
// look, an outline, particle bursts and extra objects, switched in that order.
class KvSelectableObject : public KvSelectionBase {
public:
    static void Reflect(engine::TypeBuilder<KvSelectableObject>& r);

    void Select() override;
    void Deselect() override;
    // The last switch made (false until the first Select).
    bool IsSelected() const { return _isSelected; }

    engine::Ref<SelectionOffset> selectionOffset;
    engine::Ref<KvSelectionMaterial> selectionMaterial;
    engine::Ref<KvSelectionOutliner> selectionOutliner;
    engine::Ref<KvSelectionParticles> selectionParticles;
    engine::Ref<KvSelectionObjects> selectionObjects;

private:
    bool _isSelected = false;
};
