/*
 * Declares a toggle button that overrides only enabling and toggling and leaves the rest to its
 * base.
 */
#pragma once

#include "framework/ui/KvToggleButton.h"

// The settings screen's haptics switch.
class KvHapticsToggleButton : public KvToggleButton<KvHapticsToggleButton> {
public:
    static void Reflect(engine::TypeBuilder<KvHapticsToggleButton>& r);

    void OnEnable() override;
    void Toggle(bool immediate) override;
};
