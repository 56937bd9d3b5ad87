#pragma once

#include "framework/ui/KvToggleButton.h"

// The settings screen's sounds switch: shows the stored switch on enable and asks the sound manager to
// store each flip.
class KvSoundToggleButton : public KvToggleButton<KvSoundToggleButton> {
public:
    static void Reflect(engine::TypeBuilder<KvSoundToggleButton>& r);

    void OnEnable() override;
    void Toggle(bool immediate) override;
};
