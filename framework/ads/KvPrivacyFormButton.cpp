/*
 * Fires exactly one of two content callback lists each time the button is enabled.
 */
#include "framework/ads/KvPrivacyFormButton.h"

#include "framework/ads/KvAds.h"

void KvPrivacyFormButton::Reflect(engine::TypeBuilder<KvPrivacyFormButton>& r) {
    r.Field("onPrivacyRequired", &KvPrivacyFormButton::onPrivacyRequired)
        .Field("onNoPrivacyRequired", &KvPrivacyFormButton::onNoPrivacyRequired);
}

// Without an ads layer there is no form to require.
void KvPrivacyFormButton::OnEnable() {
    KvUIButton::OnEnable();
    // The answer is read once per enable, so a later change shows only after the button is enabled
    // again.
    KvAds* ads = KvAds::Live();
    if (ads && ads->IsPrivacyOptionRequired()) {
        onPrivacyRequired.Invoke();
    } else {
        onNoPrivacyRequired.Invoke();
    }
}

HC_REGISTER_TYPE(KvPrivacyFormButton, KvUIButton)
