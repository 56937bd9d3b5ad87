/*
 * Checks that the privacy button reports once, on becoming active, that no form is required, and
 * that only a click event carrying this button opens the form.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "framework/ads/KvAdsManager.h"
#include "framework/ads/KvPrivacyFormButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "tests/framework/UiRig.h"
#include "tests/support/Sandbox.h"

namespace {

class CountingAds : public KvAdsManager {
public:
    void ShowPrivacyOptionsForm() override { ++forms; }
    int forms = 0;
};

TEST(KvPrivacyFormButtonTest, SaysNoFormIsNeededAndItsClickOpensTheForm) {
    engine::test::Sandbox sandbox;
    kvtest::UiRig ui{sandbox};
    auto* ads = sandbox.CreateWith<CountingAds>("Ads");
    engine::SceneObject* holder = ui.Widget("Holder");
    // Kept inactive until both listeners are attached, because the button reports when it is
    // activated and an earlier report would be missed.
    holder->SetActive(false);
    auto* button = ui.Button<KvPrivacyFormButton>("Privacy", {0, 0}, holder);
    int required = 0, notRequired = 0;
    button->onPrivacyRequired.AddListener([&] { ++required; });
    button->onNoPrivacyRequired.AddListener([&] { ++notRequired; });
    holder->SetActive(true);
    EXPECT_EQ(0, required);
    EXPECT_EQ(1, notRequired);

    KvUIButtonEvent::Triggered(button);
    EXPECT_EQ(1, ads->forms);
    KvUIButtonEvent::Triggered(nullptr);
    EXPECT_EQ(1, ads->forms);
}

}  // namespace
