#pragma once

#include "engine/object/Ref.h"
#include "framework/ui/KvDoScale.h"
#include "framework/ui/KvUIPanel.h"

namespace kvdetail {

// The level panels' hide: scale out first when the panel has a KvDoScale (taken from its children
// when unset), then the plain panel hide.
inline void HideScaled(KvUIPanel& panel, engine::Ref<KvDoScale>& doScale) {
    if (!doScale) doScale = panel.GetComponentInChildren<KvDoScale>();
    if (!doScale) {
        panel.KvUIPanel::DisablePanel();
        return;
    }
    engine::Ref<KvUIPanel> self(&panel);
    doScale->ScaleOut([self] {
        if (self) self->KvUIPanel::DisablePanel();
    });
}

}  // namespace kvdetail
