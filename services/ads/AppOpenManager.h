#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

// Shows an app-open advertisement for the wrapper on resume, or hands over to the fallback network.
// Not kept across loads by itself: it must sit on an object that is.
class AppOpenManager : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AppOpenManager>& r);

    // Set on every instance's first frame: the last one wins.
    static inline engine::Ref<AppOpenManager> Instance;

    void OnStart() override { Instance = this; }
    void ShowAdIfReady();

private:
    // Not used: the unit is the wrapper's.
    std::string AppOpenAdUnitId;
};
