/*
 * Carries a gender pick from button to marks. A button event that comes from a
 * KvGenderSelectionButton is handed on as a KvGenderSelectionEvent; the overload for that event
 * stores the gender, shows the matching mark and asks for the submit button to be checked again.
 * Both subscriptions are opened and closed together with the component.
 */
#include "framework/kits/KvGenderSelection.h"

#include "core/events/RegisterEvent.h"

using Korvane::Tools::Events::RegisterEvent;

void KvGenderSelectionButton::Reflect(engine::TypeBuilder<KvGenderSelectionButton>& r) {
    r.Field("SelectGender", &KvGenderSelectionButton::_selectGender);
}

void KvGenderSelection::Reflect(engine::TypeBuilder<KvGenderSelection>& r) {
    r.Field("maleSelection", &KvGenderSelection::maleSelection)
        .Field("femaleSelection", &KvGenderSelection::femaleSelection);
}

void KvGenderSelection::OnEnable() {
    RegisterEvent::KvEventStartListening<KvGenderSelectionEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
}

void KvGenderSelection::OnDisable() {
    RegisterEvent::KvEventStopListening<KvGenderSelectionEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

void KvGenderSelection::OnKvEvent(KvUIButtonEvent e) {
    // Other buttons raise this event type too; for them, and for an unset button, the cast gives
    // null and the event is ignored.
    if (auto* button = dynamic_cast<KvGenderSelectionButton*>(e.ButtonType.get())) {
        KvGenderSelectionEvent::SelectGender(button->SelectGender());
    }
}

void KvGenderSelection::OnKvEvent(KvGenderSelectionEvent e) {
    // Storing comes first because UpdateSelection reads the stored gender; the submit check goes
    // last, when SelectedGender already returns the new pick.
    SelectGender(e.SelectedGender);
    UpdateSelection();
    KvUserDataEvent::CheckSubmitButtonInteraction();
}

void KvGenderSelection::UpdateSelection() {
    auto show = [](const engine::Ref<engine::SceneObject>& mark, bool state) {
        if (mark) mark->SetActive(state);
    };
    switch (_selectedGender) {
        case Gender::Male:
            show(maleSelection, true);
            show(femaleSelection, false);
            break;
        case Gender::Female:
            show(maleSelection, false);
            show(femaleSelection, true);
            break;
        case Gender::None:
            // With nothing picked both marks are hidden, so at most one shows in each of the three
            // cases.
            show(maleSelection, false);
            show(femaleSelection, false);
            break;
    }
}

HC_REGISTER_TYPE(KvGenderSelectionButton, KvUIButton)
HC_REGISTER_TYPE(KvGenderSelection, engine::Behaviour)
