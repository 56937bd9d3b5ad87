#pragma once

#include "engine/ui/CallbackList.h"
#include "framework/ui/KvUIButton.h"

// Opens the privacy-options form through the ads layer; when enabled it says, through its two
// content callback lists, whether the form is needed.
class KvPrivacyFormButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvPrivacyFormButton>& r);

    void OnEnable() override;

    engine::CallbackList<> onPrivacyRequired;
    engine::CallbackList<> onNoPrivacyRequired;
};
