/*
 * Smooths the unscaled frame time on each update and writes its reciprocal, rounded to a whole
 * number, into the label.
 */
#include "core/glue/FPSDisplay.h"

#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

void FPSDisplay::Reflect(engine::TypeBuilder<FPSDisplay>& r) {
    r.Field("fpsText", &FPSDisplay::fpsText);
}

void FPSDisplay::OnStart() {
    if (!fpsText) SetEnabled(false);
}

// Real frame time, so a stopped game clock still shows the true rate.
void FPSDisplay::OnUpdate() {
    // Closes a tenth of the gap per frame: from 0.020 towards a 0.030 frame, the next value is
    // 0.021.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    DisplayFPS();
}

void FPSDisplay::DisplayFPS() {
    if (!fpsText || !(deltaTime > 0.0f)) return;
    const double fps = 1.0 / static_cast<double>(deltaTime);
    fpsText->SetText(std::to_string(std::llround(fps)));
}

HC_REGISTER_TYPE(FPSDisplay, KvBehaviour)
