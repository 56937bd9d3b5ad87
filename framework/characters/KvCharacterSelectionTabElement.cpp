/*
 * Draws one character's icon once at start and then keeps its highlight in step with the manager.
 * Each cell checks itself on every RefreshUI, so the cell that loses the preview clears its own
 * highlight without the new one knowing about it.
 */
#include "framework/characters/KvCharacterSelectionTabElement.h"

#include "core/events/RegisterEvent.h"
#include "framework/characters/KvCharacterManager.h"

using Korvane::Tools::Events::RegisterEvent;

void KvCharacterSelectionTabElement::Reflect(engine::TypeBuilder<KvCharacterSelectionTabElement>& r) {
    r.Field("data", &KvCharacterSelectionTabElement::data)
        .Field("selectableObject", &KvCharacterSelectionTabElement::selectableObject)
        .Field("iconImg", &KvCharacterSelectionTabElement::iconImg);
}

void KvCharacterSelectionTabElement::OnEnable() {
    RegisterEvent::KvEventStartListening<KvCharacterManagerEvent>(this);
}

void KvCharacterSelectionTabElement::OnDisable() {
    RegisterEvent::KvEventStopListening<KvCharacterManagerEvent>(this);
}

void KvCharacterSelectionTabElement::OnStart() {
    AssignIcon();
}

// Runs only from OnStart, so data assigned later does not change the icon. The sprite is set first
// because SetNativeSize takes its size from it.
void KvCharacterSelectionTabElement::AssignIcon() {
    if (!data || !data->Icon() || !iconImg) return;
    iconImg->sprite = data->Icon();
    iconImg->SetNativeSize();
}

void KvCharacterSelectionTabElement::OnKvEvent(KvCharacterManagerEvent e) {
    if (e.Event != KvCharacterManagerEvents::RefreshUI || !selectableObject) return;
    KvCharacterManager* manager = KvCharacterManager::Instance();
    // Without a manager nothing counts as previewed, and the cell is deselected.
    if (manager && manager->IsLoaded(data.get())) {
        selectableObject->Select();
    } else {
        selectableObject->Deselect();
    }
}

HC_REGISTER_TYPE(KvCharacterSelectionTabElement, KvUIPanel)
