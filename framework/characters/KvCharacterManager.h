/*
 * Holds which character and add-on are previewed and which character is selected, and answers
 * questions about them. Requests arrive as KvCharacterManagerEvent values and clicks as
 * KvUIButtonEvent values. The selection page, its cells and the tab manager wait for RefreshUI and
 * then read the state back through the getters and queries here, not from the event's own fields.
 */
#pragma once

#include <string>
#include <vector>

#include "core/base/KvPersistentSingleton.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "framework/characters/KvCharacterDataSo.h"
#include "framework/characters/KvCharacterManagerEvent.h"
#include "framework/ui/KvUIButtonEvent.h"

// Keeper of the character roster: loads the character assets, restores their lock and selection
// flags from "KvAllCharactersData", carries out preview, select and unlock requests, stores the flags
// after every change and then announces RefreshUI.
class KvCharacterManager final : public KvPersistentSingleton<KvCharacterManager>,
                                 public Korvane::Tools::Events::IKvEventListener<KvCharacterManagerEvent>,
                                 public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterManager>& r);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Both handlers take their event by value, so a raise made while handling one, which rewrites
    // the shared event, leaves the request in hand unchanged.
    void OnKvEvent(KvCharacterManagerEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    // The stored roster text; absent reads as empty.
    static std::string CharactersData();
    static void SetCharactersData(const std::string& value);

    KvCharacterAddonSo* LoadedCharacterAddon() const { return _loadedCharacterAddon.get(); }
    KvCharacterDataSo* SelectedPlayerData() const { return _selectedPlayerData.get(); }
    // Null is a normal answer: the selection page then leaves its buttons as they are.
    KvCharacterDataSo* LoadedCharacterData() const { return _loadedCharacterData.get(); }

    // Callers may pass null, as a cell without data does. A bare nullptr does not compile, since
    // both pointer overloads fit equally well.
    bool IsLoaded(const KvCharacterDataSo* data) const;
    bool IsLoaded(const KvCharacterAddonSo* addonData) const;
    bool IsLoaded(KvCharacterAddonsType addonType) const;
    // Answered for the loaded character, so a kept result goes stale once another is loaded; the
    // tab manager asks again at each RefreshUI.
    bool IsAvailableInLoadedCharacter(KvCharacterAddonsType addonType) const;
    bool IsAvailableInLoadedCharacter(const KvCharacterAddonSo* data) const;
    bool IsSelectedInLoadedCharacter(const KvCharacterAddonSo* data) const;
    KvCharacterDataSo* GetCharacterData(int id) const;

    std::string charactersDataPath = "CharactersData/";
    // In roster order: the order in which the resource loader returned the assets.
    std::vector<engine::Ref<KvCharacterDataSo>> charactersData;

private:
    bool IsLiveInstance();
    void LoadData();
    void LoadSavedData();
    void SyncData();
    void LoadCharacter(KvCharacterDataSo* characterToLoad, bool selectIfUnlocked);
    void SelectCharacter(KvCharacterDataSo* characterToSelect);
    void SelectCharacter();
    void MarkSelected(int id);
    void UnlockCharacter(KvCharacterDataSo* characterToUnlock, bool selectOnUnlock);
    void UnlockCharacter(bool selectOnUnlock);
    void LoadCharacterAddon(KvCharacterAddonSo* addonToLoad, bool selectIfUnlocked);
    void SelectCharacterAddon(KvCharacterAddonSo* addonToSelect);
    void SelectCharacterAddon();
    void UnlockCharacterAddon(KvCharacterAddonSo* characterAddonToUnlock, bool autoSelectOnUnlock);
    void UnlockCharacterAddon(bool selectOnUnlock);
    void LoadAddonData(KvCharacterAddonsType addonType);
    void EditorLog(const std::string& text) const;
    void EditorLogError(const std::string& text) const;

    bool enableEditorLogs = true;
    engine::Ref<KvCharacterAddonSo> _loadedCharacterAddon;
    // Kept apart from the loaded character below: the page can preview one character while another
    // is the selected one.
    engine::Ref<KvCharacterDataSo> _selectedPlayerData;
    engine::Ref<KvCharacterDataSo> _loadedCharacterData;
};
