/*
 * Checks a typed name against rules in a fixed order, keeps it or shows why it was refused, then
 * asks for the submit button to be re-evaluated.
 */
#include "framework/kits/KvUsernameSelection.h"

#include "core/utilities/KvUtilities.h"
#include "engine/object/SceneObject.h"
#include "framework/kits/KvUserDataEvent.h"

void KvUsernameSelection::Reflect(engine::TypeBuilder<KvUsernameSelection>& r) {
    r.Field("infoText", &KvUsernameSelection::infoText);
    r.Method("SetUsername", &KvUsernameSelection::SetUsername);
}

std::string KvUsernameSelection::Validate(const std::string& username) {
    // The order picks the message: a name with both a space and a leading digit gets the one about
    // spaces.
    if (KvUtilities::IsNullOrEmpty(username)) return "Username Can't Be Empty";
    if (KvUtilities::ContainSpaces(username)) return "Username Shouldn't Contain Spaces";
    if (!KvUtilities::StartsWithLetter(username)) return "Username Must Start With A Letter";
    if (!KvUtilities::ContainOnlyLetters(username)) return "Username Must Only Contain Letters.";
    return {};
}

void KvUsernameSelection::SetUsername(std::string username) {
    const std::string message = Validate(username);
    if (message.empty()) {
        // Hides the message an earlier invalid entry may have left.
        if (infoText) infoText->gameObject()->SetActive(false);
        _userName = std::move(username);
    } else {
        // _userName is left alone, so the last valid name stays in force.
        ShowInfo(message);
    }
    KvUserDataEvent::CheckSubmitButtonInteraction();
}

void KvUsernameSelection::ShowInfo(const std::string& message) {
    if (!infoText) return;
    infoText->SetText(message);
    infoText->gameObject()->SetActive(true);
}

HC_REGISTER_TYPE(KvUsernameSelection, engine::Behaviour)
