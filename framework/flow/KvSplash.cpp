/*
 * Runs the opening scene as one routine: the bar's tween and the wait start together and last
 * equally long, so the bar fills up as the scene change comes due.
 */
#include "framework/flow/KvSplash.h"

#include "core/base/KvRunStatics.h"
#include "engine/tween/Tween.h"
#include "framework/flow/KvFadePanelEvent.h"
#include "framework/flow/KvGameManager.h"

namespace {
// The wrapper that sets it belongs to one run.
const KvRunStatics::Entry kBannerReset{[] { KvSplash::ShowBannerRight = nullptr; }};
}  // namespace

void KvSplash::Reflect(engine::TypeBuilder<KvSplash>& r) {
    r.Field("delayBeforeSwitch", &KvSplash::delayBeforeSwitch)
        .Field("useFade", &KvSplash::useFade)
        .Field("nextSceneName", &KvSplash::nextSceneName)
        .Field("imageFiller", &KvSplash::imageFiller)
        .Field("showLoadingOnSwitch", &KvSplash::showLoadingOnSwitch);
}

void KvSplash::OnStart() {
    StartRoutine(Run());
}

engine::Routine KvSplash::Run() {
    // Calling an empty std::function would throw, so the request is skipped when nothing has been
    // set.
    if (ShowBannerRight) ShowBannerRight();
    if (useFade) KvFadePanelEvent::FadeIn(false);
    // With the loading screen on, the splash's own bar is left as authored.
    if (imageFiller && !showLoadingOnSwitch) {
        // The lambdas below hold their own copy of the reference and test it at each call, so they
        // do not depend on the imageFiller field while the tween runs.
        engine::Ref<KvUIImageFiller> filler = imageFiller;
        filler->SetValue(0.0f);
        engine::Tween::To<float>(
            this,
            [filler] { return filler && filler->FillImage() ? filler->FillImage()->fillAmount() : 0.0f; },
            [filler](float v) {
                if (filler) filler->SetValue(v);
            },
            1.0f, delayBeforeSwitch);
    }
    co_await engine::WaitSeconds{delayBeforeSwitch};
    // Without a game manager the routine simply ends and no scene is requested.
    if (KvGameManager* manager = KvGameManager::Instance()) {
        manager->LoadScene(nextSceneName, showLoadingOnSwitch, false, true);
    }
}

HC_REGISTER_TYPE(KvSplash, engine::Behaviour)
