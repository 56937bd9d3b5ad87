#pragma once

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/time/Routine.h"
#include "framework/ui/KvUIImageFiller.h"

// Opens the app: asks for the right-hand banner, optionally fades in and fills its own bar, waits a
// moment of game time and asks the game manager for the first real scene.
class KvSplash : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvSplash>& r);

    void OnStart() override;

    // Set by the advertising wrapper while it runs (from its first frame on); empty before, so a
    // splash that starts first skips the banner request.
    static inline std::function<void()> ShowBannerRight;

    float delayBeforeSwitch = 0.2f;
    bool useFade = false;
    std::string nextSceneName = "NextSceneName";
    engine::Ref<KvUIImageFiller> imageFiller;
    bool showLoadingOnSwitch = true;

private:
    engine::Routine Run();
};
