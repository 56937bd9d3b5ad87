#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "framework/characters/KvCharacterAddonSelectionTabElement.h"
#include "framework/characters/KvCharacterButtons.h"
#include "framework/characters/KvCharacterBuyButtons.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/ui/KvTabPanel.h"

// The page of one add-on type: opening it builds a cell per add-on of that type of the previewed
// character (filled up with empty cells), previews the worn one, and every RefreshUI offers buying
// or wearing the previewed add-on.
class KvAddonSelectionTab final : public KvTabPanel,
                                  public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvAddonSelectionTab>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;

    KvCharacterAddonsType AddonType() const { return _addonType; }
    void AssignAddons();
    void EnableUnlockingCharacterNotification(bool state);

    bool autoFetchData = true;
    engine::Ref<engine::Template> tabElementTemplate;
    engine::Ref<engine::Transform> content;
    bool reverseToSelectedCharacterIfLocked = true;
    engine::Ref<engine::Text> unlockingCharacterNotification;
    std::vector<engine::Ref<KvCharacterAddonSelectionTabElement>> addons;
    engine::Ref<KvCharacterAddonBuyButton> characterAddonBuyButton;
    engine::Ref<KvSelectCharacterAddonButton> selectCharacterAddonButton;
    bool fillMinSlots = true;
    int minSlotsToFill = 8;
    // Cells are laid out row by row from the top left of `content`, this many to a row.
    int gridColumns = 4;
    engine::Vector2 cellStep{110.0f, 110.0f};

private:
    void InitData();
    KvCharacterAddonSelectionTabElement* CreateCell();
    void LayOut(engine::SceneObject* cell, int index) const;
    void PerformCharacterLockStatusChecks();
    void LoadCharacterAddons();
    void LoadCharacterAddonData();

    KvCharacterAddonsType _addonType = KvCharacterAddonsType::Hat;
};
