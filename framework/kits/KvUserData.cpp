/*
 * Keeps one user profile as JSON text in the preferences and runs the screen that fills it in.
 * While enabled, the screen listens to two event types: profile requests, which refresh the submit
 * button or store a given profile, and button events, where the submit button leads to a save from
 * the name and gender pickers. Writes go through Store and reads through GetUserData, under one
 * shared key.
 */
#include "framework/kits/KvUserData.h"

#include "core/constants/KvConstants.h"
#include "core/events/RegisterEvent.h"
#include "engine/data/JsonUtility.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "framework/kits/KvGenderSelection.h"
#include "framework/kits/KvLocalClock.h"
#include "framework/kits/KvUsernameSelection.h"

using Korvane::Tools::Events::RegisterEvent;
using Keys = KvConstants::KvData::KvPrefs;

void KvUserData::Reflect(engine::TypeBuilder<KvUserData>& r) {
    r.Field("submitButton", &KvUserData::submitButton)
        .Field("kvDoScale", &KvUserData::kvDoScale)
        .Field("autoAssignAsGuestUser", &KvUserData::autoAssignAsGuestUser);
}

std::string KvUserData::UserData() {
    return engine::Prefs::GetString(Keys::UserData);
}

void KvUserData::SetUserData(const std::string& value) {
    engine::Prefs::SetString(Keys::UserData, value);
}

void KvUserData::Store(const KvUserDataStr& userData) {
    SetUserData(engine::JsonUtility::ToJson(userData));
}

// Unreadable text counts as no profile, so a damaged record can be replaced instead of failing every
// read.
std::optional<KvUserDataStr> KvUserData::GetUserData() {
    const std::string text = UserData();
    if (text.empty()) return std::nullopt;
    KvUserDataStr userData;
    if (!engine::JsonUtility::FromJson(text, userData)) return std::nullopt;
    return userData;
}

void KvUserData::AssignGuestUser() {
    // An unreadable record counts as none here too, so the guest profile replaces it.
    if (GetUserData()) return;
    Store(KvUserDataStr("Guest", Gender::Male, KvLocalClock::LocalNowTicks()));
}

void KvUserData::OnEnable() {
    RegisterEvent::KvEventStartListening<KvUserDataEvent>(this);
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    if (GetUserData()) DisablePanel();
}

void KvUserData::OnDisable() {
    // Ends both subscriptions made in OnEnable; the two must stay paired.
    RegisterEvent::KvEventStopListening<KvUserDataEvent>(this);
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
}

// Scaled out first when the screen has a scale effect; the plain hide runs when it completes.
void KvUserData::DisablePanel() {
    if (!kvDoScale) {
        KvUIPanel::DisablePanel();
        return;
    }
    // The callback runs when the scaling completes, by which time this screen may be gone, so it
    // captures a Ref and tests it instead of a bare this.
    engine::Ref<KvUserData> self(this);
    kvDoScale->ScaleOut([self] {
        // The qualified call runs the base hide; a plain DisablePanel would start the scale-out
        // again.
        if (self) self->KvUIPanel::DisablePanel();
    });
}

void KvUserData::OnKvEvent(KvUserDataEvent e) {
    switch (e.Event) {
        case KvUserDataEvents::CheckSubmitButtonInteraction:
            if (submitButton) {
                // The same two conditions that SaveFromPickers checks; keep them in step, or an
                // active button could lead to a refused save.
                submitButton->ActivateButton(!KvUsernameSelection::UserName().empty() &&
                                             KvGenderSelection::SelectedGender() != Gender::None);
            }
            break;
        case KvUserDataEvents::SaveData:
            Store(e.UserData);
            break;
    }
}

void KvUserData::OnKvEvent(KvUIButtonEvent e) {
    // Goes by the button's type, not by comparing with submitButton; for other buttons the cast
    // gives null and the event is ignored.
    if (!dynamic_cast<KvUserDataSubmitButton*>(e.ButtonType.get())) return;
    SaveFromPickers();
    DisablePanel();
}

void KvUserData::SaveFromPickers() {
    const std::string& name = KvUsernameSelection::UserName();
    const Gender gender = KvGenderSelection::SelectedGender();
    const int64_t ticks = KvLocalClock::LocalNowTicks();
    if (name.empty()) {
        engine::Log::Error("Username Must Not Be Empty");
        return;
    }
    if (gender == Gender::None) {
        // Only the message is limited to the editor; the refusal to store applies everywhere.
        if (engine::Platform::isEditor()) engine::Log::Error("No Gender Selected");
        return;
    }
    Store(KvUserDataStr(name, gender, ticks));
}

HC_REGISTER_TYPE(KvUserDataSubmitButton, KvUIButton)
HC_REGISTER_TYPE(KvUserData, KvUIPanel)
