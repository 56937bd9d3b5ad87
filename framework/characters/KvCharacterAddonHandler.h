#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

class KvCharacterAddonSo;
class KvCharacterDataSo;

// Shows the worn add-on of one type on a character model. Handlers are plain values authored as
// fields of the model's add-on manager.
class KvCharacterAddonHandler {
public:
    virtual ~KvCharacterAddonHandler() = default;

    static void Reflect(engine::StructBuilder<KvCharacterAddonHandler>& r);

    // Shows the slot of `addonToSelect` and hides every other one; null hides them all.
    virtual void Select(KvCharacterAddonSo* addonToSelect, KvCharacterDataSo* characterData) = 0;
    // Points each slot at the character's own add-on asset with the slot's id.
    virtual void ReplaceAssetsWithPlayerData(KvCharacterDataSo* characterData) = 0;

    engine::SceneObject* AddonsHolder() const { return _addonsHolder.get(); }
    void EnableHolder();
    void DisableHolder();

protected:
    KvCharacterAddonHandler() = default;
    KvCharacterAddonHandler(const KvCharacterAddonHandler&) = default;
    KvCharacterAddonHandler& operator=(const KvCharacterAddonHandler&) = default;

    void SetAddonsHolder(engine::SceneObject* holder) { _addonsHolder = holder; }
    static void EnableObject(engine::SceneObject* obj);
    static void DisableObject(engine::SceneObject* obj);

    engine::Ref<engine::SceneObject> _addonsHolder;
};
