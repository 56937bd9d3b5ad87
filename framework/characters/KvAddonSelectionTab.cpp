/*
 * Runs one add-on page of the character screen. Enabling it builds the cells, subscribes to
 * manager events, settles what happens when the previewed character is locked, and finally asks
 * for the page's add-on type to be loaded. The cells in `addons` are the ones later shown or
 * hidden, while filler cells only occupy grid places and stay out of that list. The character and
 * add-on being previewed are read from KvCharacterManager each time instead of being kept here, so
 * a RefreshUI event is enough to bring the buttons up to date.
 */
#include "framework/characters/KvAddonSelectionTab.h"

#include "core/events/RegisterEvent.h"
#include "engine/log/Log.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "framework/characters/KvCharacterManager.h"
#include "framework/characters/KvSelectionTabPricing.h"

using Korvane::Tools::Events::RegisterEvent;

void KvAddonSelectionTab::Reflect(engine::TypeBuilder<KvAddonSelectionTab>& r) {
    r.Field("AddonType", &KvAddonSelectionTab::_addonType)
        .Field("autoFetchData", &KvAddonSelectionTab::autoFetchData)
        .Field("tabElementTemplate", &KvAddonSelectionTab::tabElementTemplate)
        .Field("content", &KvAddonSelectionTab::content)
        .Field("reverseToSelectedCharacterIfLocked", &KvAddonSelectionTab::reverseToSelectedCharacterIfLocked)
        .Field("unlockingCharacterNotification", &KvAddonSelectionTab::unlockingCharacterNotification)
        .Field("addons", &KvAddonSelectionTab::addons)
        .Field("characterAddonBuyButton", &KvAddonSelectionTab::characterAddonBuyButton)
        .Field("selectCharacterAddonButton", &KvAddonSelectionTab::selectCharacterAddonButton)
        .Field("fillMinSlots", &KvAddonSelectionTab::fillMinSlots)
        .Field("minSlotsToFill", &KvAddonSelectionTab::minSlotsToFill)
        .Field("gridColumns", &KvAddonSelectionTab::gridColumns)
        .Field("cellStep", &KvAddonSelectionTab::cellStep);
    // Registered by name as well, so that AssignAddons can be reached through reflection.
    r.Method("AssignAddons", &KvAddonSelectionTab::AssignAddons);
}

// The order matters: the lock check walks the cells InitData has built, and the load request comes
// last because the lock check may first switch to another character.
void KvAddonSelectionTab::OnEnable() {
    InitData();
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    PerformCharacterLockStatusChecks();
    KvCharacterManagerEvent::LoadAddonData(_addonType, false);
}

void KvAddonSelectionTab::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

void KvAddonSelectionTab::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event == KvCharacterManagerEvents::RefreshUI) LoadCharacterAddonData();
}

// Rebuilds the page from nothing, so it can run repeatedly, as it does when a locked character is
// swapped for the selected one. With autoFetchData off it leaves the authored cells and the list
// alone.
void KvAddonSelectionTab::InitData() {
    if (!autoFetchData) return;
    // Emptied before the old cells are destroyed, so the list does not keep references to them.
    // The loop below relies on immediate destruction, since childCount has to drop on each pass
    // for it to end.
    addons.clear();
    if (!content) return;
    while (content->childCount() > 0) engine::DestroyImmediate(content->GetChild(0)->gameObject());
    KvCharacterManager* manager = KvCharacterManager::Instance();
    // Without a manager or a previewed character no add-on cells are made, but the filler loop
    // still runs.
    KvCharacterDataSo* character = manager ? manager->LoadedCharacterData() : nullptr;
    int made = 0;
    if (character) {
        for (const engine::Ref<KvCharacterAddonSo>& addon : character->GetCharacterAddons()) {
            if (!addon || addon->AddonType() != _addonType) continue;
            KvCharacterAddonSelectionTabElement* cell = CreateCell();
            // A cell that can't be made ends the whole build; those already placed remain.
            if (!cell) return;
            // The counter moves only for cells really made, so skipped add-ons of other types
            // leave no gaps in the grid.
            LayOut(cell->gameObject(), made++);
            cell->SetData(addon.get());
            for (auto* load : cell->GetComponentsInChildren<KvLoadCharacterAddonButton>(true))
                load->SetCharacterDataToLoad(addon.get());
            addons.emplace_back(cell);
        }
    }
    // Continues the same counter: with 3 matching add-ons and a minimum of 8, five fillers take
    // indexes 3 to 7. With 8 or more add-ons none is made.
    while (fillMinSlots && made < minSlotsToFill) {
        KvCharacterAddonSelectionTabElement* cell = CreateCell();
        if (!cell) return;
        LayOut(cell->gameObject(), made++);
        for (auto* load : cell->GetComponentsInChildren<KvLoadCharacterAddonButton>(true))
            load->ActivateButton(false);
    }
    if (engine::Platform::isEditor()) engine::Log::Info("Addon Data Loaded Dynamically");
}

// Null means that no template is set, that instantiating failed, or that the template's object
// lacks the cell component.
KvCharacterAddonSelectionTabElement* KvAddonSelectionTab::CreateCell() {
    if (!tabElementTemplate) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(tabElementTemplate.get(), content.get());
    return obj ? obj->GetComponent<KvCharacterAddonSelectionTabElement>() : nullptr;
}

void KvAddonSelectionTab::LayOut(engine::SceneObject* cell, int index) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
    // The column check also keeps the modulo and division below from dividing by zero.
    if (!rect || gridColumns <= 0) return;
    // With 4 columns and a step of 110 by 110, index 5 gives column 1 and row 1, hence position
    // (110, -110); y falls as rows go down.
    const int column = index % gridColumns;
    const int row = index / gridColumns;
    rect->SetAnchoredPosition(
        {cellStep.x * static_cast<float>(column), -cellStep.y * static_cast<float>(row)});
}

// Collects the cells already below this object instead of creating them. It filters neither by
// type nor by data, so a cell without an add-on is listed too and LoadCharacterAddons then hides
// it.
void KvAddonSelectionTab::AssignAddons() {
    addons.clear();
    for (auto* cell : GetComponentsInChildren<KvCharacterAddonSelectionTabElement>(true))
        addons.emplace_back(cell);
}

void KvAddonSelectionTab::EnableUnlockingCharacterNotification(bool state) {
    if (unlockingCharacterNotification) unlockingCharacterNotification->gameObject()->SetActive(state);
}

// Either hides the listed cells and shows the notice, or returns to the selected character and
// carries on as for an unlocked one.
void KvAddonSelectionTab::PerformCharacterLockStatusChecks() {
    EnableUnlockingCharacterNotification(false);
    KvCharacterManager* manager = KvCharacterManager::Instance();
    KvCharacterDataSo* character = manager ? manager->LoadedCharacterData() : nullptr;
    if (character && character->IsLocked()) {
        if (!reverseToSelectedCharacterIfLocked) {
            EnableUnlockingCharacterNotification(true);
            for (const auto& cell : addons) {
                if (cell) cell->Activate(false);
            }
            return;
        }
        // The manager is known to exist here, because a non-null character could only have come
        // from it.
        KvCharacterManagerEvent::LoadCharacter(manager->SelectedPlayerData(), false);
        // The cells were built for the locked character; build them for the one now previewed.
        InitData();
    }
    LoadCharacterAddons();
}

// A cell shows only an add-on the previewed character lists and owns.
void KvAddonSelectionTab::LoadCharacterAddons() {
    KvCharacterManager* manager = KvCharacterManager::Instance();
    KvCharacterDataSo* character = manager ? manager->LoadedCharacterData() : nullptr;
    for (const auto& cell : addons) {
        if (!cell) continue;
        KvCharacterAddonSo* addon = cell->Data();
        // Listing alone is not enough: the add-on's own character must match by id, so one that
        // has no character set stays hidden.
        const bool shown = character && addon && character->Contains(addon) && addon->Character() &&
                           addon->Character()->Id() == character->Id();
        cell->Activate(shown);
    }
}

// Leaves both buttons as they are while no add-on is previewed. A missing buy button is allowed
// for, and its add-on is then passed as null.
void KvAddonSelectionTab::LoadCharacterAddonData() {
    KvCharacterManager* manager = KvCharacterManager::Instance();
    KvCharacterAddonSo* addon = manager ? manager->LoadedCharacterAddon() : nullptr;
    if (!addon) return;
    KvCharacterAddonBuyButton* buy = characterAddonBuyButton.get();
    KvShowBuyOrSelect(buy, buy ? buy->CharacterAddonToBuy() : nullptr, selectCharacterAddonButton.get(),
                      addon);
}

HC_REGISTER_TYPE(KvAddonSelectionTab, KvTabPanel)
