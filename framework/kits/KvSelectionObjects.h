/*
 * Maps the two selection calls onto one private helper, so showing and hiding walk the same list
 * and differ only in the flag passed on.
 */
#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "framework/kits/KvSelectionBase.h"

// Extra objects shown only while selected.
class KvSelectionObjects : public KvSelectionBase {
public:
    static void Reflect(engine::TypeBuilder<KvSelectionObjects>& r);

    void Select() override { SetAllActive(true); }
    void Deselect() override { SetAllActive(false); }

    std::vector<engine::Ref<engine::SceneObject>> selectionObjects;

private:
    void SetAllActive(bool active);
};
