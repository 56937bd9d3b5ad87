/*
 * Runs one cell of the add-on grid: it takes an add-on, shows its icon and follows the preview.
 * The highlight is recomputed on each RefreshUI event by comparing the cell's asset with the
 * manager's previewed one, so no cell has to tell another to switch off.
 */
#include "framework/characters/KvCharacterAddonSelectionTabElement.h"

#include "core/events/RegisterEvent.h"
#include "framework/characters/KvCharacterManager.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterAddonSelectionTabElement::Reflect(
    engine::TypeBuilder<KvCharacterAddonSelectionTabElement>& r) {
    r.Field("Data", &KvCharacterAddonSelectionTabElement::_data)
        .Field("selectableObject", &KvCharacterAddonSelectionTabElement::selectableObject)
        .Field("iconImg", &KvCharacterAddonSelectionTabElement::iconImg);
}

void KvCharacterAddonSelectionTabElement::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
    // Sent after subscribing, so this cell is already listening when the refresh goes out.
    KvCharacterManagerEvent::RefreshUI();
}

void KvCharacterAddonSelectionTabElement::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

void KvCharacterAddonSelectionTabElement::SetData(KvCharacterAddonSo* dataToSet) {
    _data = dataToSet;
    AssignIcon();
}

void KvCharacterAddonSelectionTabElement::AssignIcon() {
    // Without an add-on, icon or image the cell keeps the picture it already has.
    if (!_data || !_data->Icon() || !iconImg) return;
    iconImg->sprite = _data->Icon();
    // Comes after the sprite is set, so the size is taken for the new picture.
    iconImg->SetNativeSize();
}

void KvCharacterAddonSelectionTabElement::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event != KvCharacterManagerEvents::RefreshUI || !selectableObject) return;
    // With no manager the cell falls through to Deselect.
    KvCharacterManager* manager = KvCharacterManager::Instance();
    // An empty filler cell is never the previewed add-on, not even while none is previewed.
    if (manager && _data && manager->LoadedCharacterAddon() == _data.get()) {
        selectableObject->Select();
    } else {
        selectableObject->Deselect();
    }
}

HC_REGISTER_TYPE(KvCharacterAddonSelectionTabElement, KvUIPanel)
