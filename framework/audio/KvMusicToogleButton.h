#pragma once

#include "framework/ui/KvToggleButton.h"

// The settings screen's music switch: shows the stored switch on enable and asks the sound manager to
// store each flip.
class KvMusicToogleButton : public KvToggleButton<KvMusicToogleButton> {
public:
    static void Reflect(engine::TypeBuilder<KvMusicToogleButton>& r);

    void OnEnable() override;
    void Toggle(bool immediate) override;
};
