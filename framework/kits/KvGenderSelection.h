/*
 * Declares the button that carries a gender and the picker that stores the choice. The picker
 * listens to two event types, button presses and gender picks, with one OnKvEvent overload for
 * each, and offers the result through a static getter.
 */
#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvUserDataEvent.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"

// A gender button of the profile screen.
class KvGenderSelectionButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvGenderSelectionButton>& r);

    Gender SelectGender() const { return _selectGender; }

private:
    // Exposed to content as the SelectGender field; a button left at its default stands for Male.
    Gender _selectGender = Gender::Male;
};

// The gender picker: keeps the picked gender for the run and marks it.
class KvGenderSelection : public engine::Behaviour,
                          public Korvane::Tools::Events::IKvEventListener<KvGenderSelectionEvent>,
                          public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvGenderSelection>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvGenderSelectionEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    static Gender SelectedGender() { return _selectedGender; }

    engine::Ref<engine::SceneObject> maleSelection;
    engine::Ref<engine::SceneObject> femaleSelection;

private:
    void SelectGender(Gender gender) { _selectedGender = gender; }
    void UpdateSelection();

    // Static, so it is shared by all pickers, outlives each of them and can be read without an
    // instance; it stays None until the first pick.
    static inline Gender _selectedGender = Gender::None;
};
