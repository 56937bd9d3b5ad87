/*
 * Keeps the roster of character assets, the stored copy of their lock and selection flags, and
 * references to the previewed character and add-on. Requests arrive as manager events, sent
 * directly or translated from button presses, and are routed to methods that change flags in
 * memory. Selecting or unlocking a character ends in SyncData, which repairs the selection, writes
 * the flags to preferences and broadcasts a UI refresh. Select and unlock requests without an item
 * act on the previewed one, so a preview has to come first. The roster must be filled before
 * LoadData, since loading and syncing both walk it.
 */
#include "framework/characters/KvCharacterManager.h"

#include "core/constants/KvConstants.h"
#include "core/data/KvJsonHelper.h"
#include "core/events/RegisterEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/characters/KvCharacterButtons.h"
#include "framework/characters/KvCharacterBuyButtons.h"
#include "framework/characters/KvCharacterSavableData.h"
#include "framework/ui/KvUIButton.h"

using Korvane::Tools::Events::RegisterEvent;
using Kind = KvCharacterManagerEvents;
using Keys = KvConstants::KvData::KvPrefs;

void KvCharacterManager::Reflect(engine::TypeBuilder<KvCharacterManager>& r) {
    r.Field("charactersDataPath", &KvCharacterManager::charactersDataPath)
        .Field("enableEditorLogs", &KvCharacterManager::enableEditorLogs);
}

// Empty text means nothing has been stored yet, and LoadData uses that to choose its path.
std::string KvCharacterManager::CharactersData() {
    return engine::Prefs::GetString(Keys::AllCharactersData);
}

void KvCharacterManager::SetCharactersData(const std::string& value) {
    engine::Prefs::SetString(Keys::AllCharactersData, value);
}

// Every copy loads and rewrites the roster, also one that then gives way to the live instance.
void KvCharacterManager::OnCreate() {
    KvPersistentSingleton::OnCreate();
    // Cleared first so that running this again does not list the characters twice.
    charactersData.clear();
    for (KvCharacterDataSo* data : engine::Resources::LoadAll<KvCharacterDataSo>(charactersDataPath)) {
        charactersData.emplace_back(data);
    }
    LoadData();
}

// Two subscriptions are needed: one for requests and one for the button presses that this class
// turns into requests. OnDisable must end both.
void KvCharacterManager::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvCharacterManager::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    KvPersistentSingleton::OnDisable();
}

bool KvCharacterManager::IsLiveInstance() {
    // More than one copy may be listening for a while; without this test each of them would handle
    // the same event.
    return Instance() == this;
}

void KvCharacterManager::OnKvEvent(KvCharacterManagerEvent e) {
    if (!IsLiveInstance()) return;
    KvCharacterDataSo* character = e.CharacterData.get();
    KvCharacterAddonSo* addon = e.CharacterAddon.get();
    switch (e.Event) {
        case Kind::LoadCharacter:
            if (character) {
                LoadCharacter(character, e.AutoSelect);
            } else {
                // The selected character is set by SyncData, so it can still be empty here.
                // Loading the data fills it, unless the roster has no live entry, in which case
                // the preview is simply cleared.
                if (!_selectedPlayerData) LoadData();
                LoadCharacter(_selectedPlayerData.get(), e.AutoSelect);
            }
            break;
        case Kind::SelectCharacter:
            if (character) {
                SelectCharacter(character);
            } else {
                SelectCharacter();
            }
            break;
        case Kind::LoadAddon:
            // There is no fallback for an add-on preview, so a request without one is dropped.
            if (addon) LoadCharacterAddon(addon, e.AutoSelect);
            break;
        case Kind::SelectAddon:
            if (addon) {
                SelectCharacterAddon(addon);
            } else {
                SelectCharacterAddon();
            }
            break;
        case Kind::UnlockCharacter:
            if (character) {
                UnlockCharacter(character, e.AutoSelect);
            } else {
                UnlockCharacter(e.AutoSelect);
            }
            break;
        case Kind::UnlockAddon:
            if (addon) {
                UnlockCharacterAddon(addon, e.AutoSelect);
            } else {
                UnlockCharacterAddon(e.AutoSelect);
            }
            break;
        case Kind::SyncData:
            SyncData();
            break;
        // SyncData raises this event itself, so answering it here with another sync would loop
        // without end.
        case Kind::RefreshUI:
            break;
        case Kind::LoadData:
            LoadData();
            break;
        case Kind::LoadAddonData:
            LoadAddonData(e.AddonType);
            break;
    }
}

// The window's buttons become requests, heard here like any other listener's.
void KvCharacterManager::OnKvEvent(KvUIButtonEvent e) {
    if (!IsLiveInstance() || !e.ButtonType) return;
    KvUIButton* button = e.ButtonType.get();
    // Dynamic casts also match derived classes, so a subclass of one of these buttons is handled
    // like its base. Buttons of other kinds fall through with no effect.
    if (auto* load = dynamic_cast<KvLoadCharacterButton*>(button)) {
        KvCharacterManagerEvent::LoadCharacter(load->CharacterDataToLoad(), load->AutoSelectIfUnlocked());
    } else if (auto* select = dynamic_cast<KvSelectCharacterButton*>(button)) {
        // Forgets the previewed add-on when a character is chosen, so a later select press that
        // carries no add-on cannot put on one previewed before the choice.
        _loadedCharacterAddon.Reset();
        if (select->CharacterDataToSelect()) {
            KvCharacterManagerEvent::SelectCharacter(select->CharacterDataToSelect());
        } else {
            KvCharacterManagerEvent::SelectCharacter();
        }
    } else if (auto* buy = dynamic_cast<KvCharacterBuyButton*>(button)) {
        if (buy->CharacterToBuy()) {
            KvCharacterManagerEvent::UnlockCharacter(buy->CharacterToBuy(), buy->AutoSelectOnUnlock());
        } else {
            KvCharacterManagerEvent::UnlockCharacter(buy->AutoSelectOnUnlock());
        }
    } else if (auto* buyAddon = dynamic_cast<KvCharacterAddonBuyButton*>(button)) {
        if (buyAddon->CharacterAddonToBuy()) {
            KvCharacterManagerEvent::UnlockAddon(buyAddon->CharacterAddonToBuy(),
                                                 buyAddon->AutoSelectOnUnlock());
        } else {
            KvCharacterManagerEvent::UnlockAddon(buyAddon->AutoSelectOnUnlock());
        }
    } else if (auto* loadAddon = dynamic_cast<KvLoadCharacterAddonButton*>(button)) {
        KvCharacterManagerEvent::LoadAddon(loadAddon->CharacterAddonDataToLoad(),
                                           loadAddon->AutoSelectIfUnlocked());
    } else if (auto* selectAddon = dynamic_cast<KvSelectCharacterAddonButton*>(button)) {
        if (selectAddon->CharacterAddonDataToSelect()) {
            KvCharacterManagerEvent::SelectAddon(selectAddon->CharacterAddonDataToSelect());
        } else {
            KvCharacterManagerEvent::SelectAddon();
        }
    }
}

bool KvCharacterManager::IsLoaded(const KvCharacterDataSo* data) const {
    // The first test makes a null argument return false even when nothing is previewed; comparing
    // pointers alone would call two nulls a match.
    return _loadedCharacterData && _loadedCharacterData.get() == data;
}

bool KvCharacterManager::IsLoaded(const KvCharacterAddonSo* addonData) const {
    return _loadedCharacterAddon && _loadedCharacterAddon.get() == addonData;
}

bool KvCharacterManager::IsLoaded(KvCharacterAddonsType addonType) const {
    return _loadedCharacterAddon && _loadedCharacterAddon->AddonType() == addonType;
}

bool KvCharacterManager::IsAvailableInLoadedCharacter(KvCharacterAddonsType addonType) const {
    return _loadedCharacterData && _loadedCharacterData->Contains(addonType);
}

bool KvCharacterManager::IsAvailableInLoadedCharacter(const KvCharacterAddonSo* data) const {
    return _loadedCharacterData && _loadedCharacterData->Contains(data);
}

bool KvCharacterManager::IsSelectedInLoadedCharacter(const KvCharacterAddonSo* data) const {
    return _loadedCharacterData && _loadedCharacterData->IsSelectedAddon(data);
}

KvCharacterDataSo* KvCharacterManager::GetCharacterData(int id) const {
    // The first match in roster order is returned, or null when no character has the id.
    for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
        if (character && character->Id() == id) return character.get();
    }
    return nullptr;
}

void KvCharacterManager::LoadData() {
    // On a first run the authored flags become the stored ones. Later runs put the stored flags
    // onto the assets first; both paths finish in SyncData.
    if (CharactersData().empty()) {
        SyncData();
    } else {
        LoadSavedData();
    }
}

// Stored flags go onto the assets by matching ids (and types for add-ons); unmatched entries on
// either side are left alone. Unreadable text reads as no records.
void KvCharacterManager::LoadSavedData() {
    const std::vector<KvCharacterSavableData> stored =
        KvJsonHelper::FromJson<KvCharacterSavableData>(CharactersData());
    for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
        if (!character) continue;
        // This loop does not stop at a match, so if two records share an id the later one wins.
        // The add-on loop below does stop, so there the first match wins.
        for (const KvCharacterSavableData& record : stored) {
            if (record.Id != character->Id()) continue;
            character->SetIsLocked(record.IsLocked);
            character->SetIsSelected(record.IsSelected);
            for (const engine::Ref<KvCharacterAddonSo>& addon : character->GetCharacterAddons()) {
                if (!addon) continue;
                for (const KvSavableCharacterAddon& saved : record.addons) {
                    if (saved.Id != addon->Id() || saved.AddonType != addon->AddonType()) continue;
                    addon->SetIsLocked(saved.IsLocked);
                    addon->SetIsSelected(saved.IsSelected);
                    break;
                }
            }
        }
    }
    // Syncing right after loading repairs a bad selection and rewrites the text, which also adds
    // characters and add-ons that had no stored record.
    SyncData();
}

// Exactly one character ends selected, and it is unlocked; then the flags are stored.
void KvCharacterManager::SyncData() {
    if (charactersData.empty()) {
        EditorLogError("No Characters Data Found At " + charactersDataPath);
        // Leaving here keeps the stored text untouched, so a roster that failed to load does not
        // erase saved progress.
        return;
    }
    // Reset first because the loop uses this reference to tell whether a selected character has
    // already been found.
    _selectedPlayerData.Reset();
    for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
        if (!character || !character->IsSelected()) continue;
        if (_selectedPlayerData) {
            // With characters 1, 2 and 3 and both 2 and 3 flagged, 2 is kept and unlocked and 3
            // loses its flag.
            character->SetIsSelected(false);
        } else {
            character->SetIsLocked(false);
            _selectedPlayerData = character;
        }
    }
    // With nobody selected, the first live entry is selected and unlocked. The reference stays
    // empty only if the roster holds nothing but empty entries.
    if (!_selectedPlayerData) {
        for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
            if (!character) continue;
            character->SetIsSelected(true);
            character->SetIsLocked(false);
            _selectedPlayerData = character;
            break;
        }
    }
    std::vector<KvCharacterSavableData> records;
    for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
        if (!character) continue;
        // A record holds the id and the two flags; price and advertisement count are not part of
        // it.
        KvCharacterSavableData record{character->Id(), character->IsLocked(), character->IsSelected(), {}};
        for (const engine::Ref<KvCharacterAddonSo>& addon : character->GetCharacterAddons()) {
            if (!addon) continue;
            // The type is stored next to the id because loading matches on both, so ids may repeat
            // between types.
            record.addons.push_back(
                {addon->Id(), addon->AddonType(), addon->IsLocked(), addon->IsSelected()});
        }
        records.push_back(std::move(record));
    }
    const std::string text = KvJsonHelper::ToJson(records);
    // Stored before the refresh is broadcast, so a listener that reads the text back gets the new
    // state.
    SetCharactersData(text);
    KvCharacterManagerEvent::RefreshUI();
    EditorLog("Data Synced => " + text);
}

// Previews a character without changing a flag itself; null clears the preview.
void KvCharacterManager::LoadCharacter(KvCharacterDataSo* characterToLoad, bool selectIfUnlocked) {
    _loadedCharacterData = characterToLoad;
    if (selectIfUnlocked && characterToLoad && !characterToLoad->IsLocked()) {
        // The request names no character and falls back to the preview, which is why the preview
        // is assigned first. Selecting then refreshes the UI through SyncData, so only the other
        // branch has to ask for it.
        KvCharacterManagerEvent::SelectCharacter();
    } else {
        KvCharacterManagerEvent::RefreshUI();
    }
    if (characterToLoad) EditorLog("Loaded Character Data => " + std::to_string(characterToLoad->Id()));
}

void KvCharacterManager::MarkSelected(int id) {
    for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
        // Sets and clears in one pass. If the id is not in the roster, all flags end up cleared
        // and the following SyncData selects the first live character.
        if (character) character->SetIsSelected(character->Id() == id);
    }
}

void KvCharacterManager::SelectCharacter(KvCharacterDataSo* characterToSelect) {
    // Passing false keeps this to a preview; true could raise a second select request from inside
    // this one.
    LoadCharacter(characterToSelect, false);
    if (!_loadedCharacterData) return;
    // Copied before syncing because SyncData broadcasts, and a listener could change the preview
    // before the log line runs.
    const int id = _loadedCharacterData->Id();
    MarkSelected(id);
    SyncData();
    EditorLog("Selected Player => : " + std::to_string(id));
}

void KvCharacterManager::SelectCharacter() {
    if (!_loadedCharacterData) return;
    const int id = _loadedCharacterData->Id();
    MarkSelected(id);
    SyncData();
    EditorLog("Selected Player ID: " + std::to_string(id));
}

void KvCharacterManager::UnlockCharacter(KvCharacterDataSo* characterToUnlock, bool selectOnUnlock) {
    // The argument must not be null; OnKvEvent checks it before choosing this overload.
    characterToUnlock->UnlockCharacter();
    if (selectOnUnlock) {
        // Selecting also previews the character and syncs, so the unlock is stored without a
        // separate call.
        SelectCharacter(characterToUnlock);
    } else {
        SyncData();
    }
}

void KvCharacterManager::UnlockCharacter(bool selectOnUnlock) {
    // With nothing previewed there is nothing to unlock, and the stored data stays as it is.
    if (!_loadedCharacterData) return;
    _loadedCharacterData->UnlockCharacter();
    if (selectOnUnlock) {
        SelectCharacter();
    } else {
        SyncData();
    }
}

void KvCharacterManager::LoadCharacterAddon(KvCharacterAddonSo* addonToLoad, bool selectIfUnlocked) {
    // The argument must not be null, since its id and type are read below. The preview is set
    // before the refresh so that listeners asking IsLoaded already see it.
    _loadedCharacterAddon = addonToLoad;
    KvCharacterManagerEvent::RefreshUI();
    EditorLog("Addon Loaded With Id: " + std::to_string(addonToLoad->Id()) +
              " And Of Type: " + KvCharacterAddonsTypeName(addonToLoad->AddonType()));
    // A locked add-on stays a preview. An unlocked one is put on, and the sync that follows
    // refreshes the UI a second time.
    if (selectIfUnlocked && !addonToLoad->IsLocked()) SelectCharacterAddon();
}

void KvCharacterManager::SelectCharacterAddon(KvCharacterAddonSo* addonToSelect) {
    // Add-ons are worn by the previewed character, so without one there is nobody to dress.
    if (!_loadedCharacterData) {
        EditorLog("No Character Is Loaded. Make Sure To Call Addon Selection After Loading Character");
        return;
    }
    // The previewed character must carry at least one add-on of this type; otherwise nothing is
    // changed or stored.
    if (!addonToSelect || !_loadedCharacterData->Contains(addonToSelect->AddonType())) return;
    // Taking off the other add-ons of the type must come before SyncData, which stores the flags
    // as it finds them.
    _loadedCharacterData->SelectAddon(addonToSelect);
    SyncData();
    EditorLog("Selected Addon => " + std::to_string(addonToSelect->Id()) + " Of Type " +
              KvCharacterAddonsTypeName(addonToSelect->AddonType()));
}

void KvCharacterManager::SelectCharacterAddon() {
    if (_loadedCharacterAddon) {
        SelectCharacterAddon(_loadedCharacterAddon.get());
    } else {
        EditorLog("No Addon Is Loaded. Please Load Addon First Before Selection Call");
    }
}

void KvCharacterManager::UnlockCharacterAddon(KvCharacterAddonSo* characterAddonToUnlock,
                                              bool autoSelectOnUnlock) {
    // A universal add-on may be listed by several characters, so the roster is searched for it;
    // any other is unlocked through its own character. Membership goes by identity, so for a
    // shared add-on each pass sets the flag on the same object, and repeating it does no harm.
    if (characterAddonToUnlock->IsUniversal()) {
        for (const engine::Ref<KvCharacterDataSo>& character : charactersData) {
            if (character && character->Contains(characterAddonToUnlock))
                character->UnlockAddon(characterAddonToUnlock);
        }
    } else if (KvCharacterDataSo* owner = characterAddonToUnlock->Character()) {
        owner->UnlockAddon(characterAddonToUnlock);
    }
    if (autoSelectOnUnlock) {
        SelectCharacterAddon(characterAddonToUnlock);
    } else {
        SyncData();
    }
}

void KvCharacterManager::UnlockCharacterAddon(bool selectOnUnlock) {
    if (!_loadedCharacterAddon) return;
    // Sets the flag directly on the previewed object, with no roster search, because characters
    // that list this add-on refer to the same asset.
    _loadedCharacterAddon->SetIsLocked(false);
    if (selectOnUnlock) {
        SelectCharacterAddon();
    } else {
        SyncData();
    }
}

// Previews the worn add-on of the type; when none is worn the first one is put on (and bought).
void KvCharacterManager::LoadAddonData(KvCharacterAddonsType addonType) {
    // This test also guarantees that the filtered list below is not empty: both look for live
    // entries of the type, so front() has an element to return.
    if (!_loadedCharacterData || !_loadedCharacterData->Contains(addonType)) {
        EditorLog(std::string("No Addon Available Of Type ") + KvCharacterAddonsTypeName(addonType) +
                  " in Character With Id: " +
                  (_loadedCharacterData ? std::to_string(_loadedCharacterData->Id()) : ""));
        return;
    }
    const std::vector<KvCharacterAddonSo*> addons = _loadedCharacterData->GetCharacterAddons(addonType);
    for (KvCharacterAddonSo* addon : addons) {
        if (addon->IsSelected()) {
            // False because the add-on is already worn; only the preview and the UI need to
            // change.
            LoadCharacterAddon(addon, false);
            return;
        }
    }
    // Held as a reference rather than a raw pointer because unlocking broadcasts events, and the
    // add-on is tested again afterwards before it is previewed.
    engine::Ref<KvCharacterAddonSo> first(addons.front());
    // Put on before the unlock so that the sync inside the unlock stores both flags. With hats 3
    // and 4 listed, neither worn and 3 locked, hat 3 ends up worn, unlocked and previewed.
    _loadedCharacterData->SelectAddon(first.get());
    // False skips a second selection, since the add-on was put on in the line above.
    if (first->IsLocked()) UnlockCharacterAddon(first.get(), false);
    if (first) LoadCharacterAddon(first.get(), false);
}

// Messages for the authoring editor only.
void KvCharacterManager::EditorLog(const std::string& text) const {
    // Both conditions are needed: the switch on the component and running inside the editor. A
    // built game logs nothing through here.
    if (enableEditorLogs && engine::Platform::isEditor()) engine::Log::Info(text);
}

void KvCharacterManager::EditorLogError(const std::string& text) const {
    if (enableEditorLogs && engine::Platform::isEditor()) engine::Log::Error(text);
}

HC_REGISTER_TYPE(KvCharacterManager, KvBehaviour)
