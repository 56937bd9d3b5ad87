/*
 * A per-scene access point to the result panels, so that flow code can switch them without knowing
 * which panel classes the scene uses.
 */
#pragma once

#include "core/base/KvSingleton.h"
#include "engine/object/Ref.h"
#include "framework/ui/KvLevelCompletePanel.h"
#include "framework/ui/KvLevelFailedPanel.h"

// Shows the level-complete, level-failed and draw panels of the scene.
class KvGameplayUIManager : public KvSingleton<KvGameplayUIManager> {
public:
    static void Reflect(engine::TypeBuilder<KvGameplayUIManager>& r);

    virtual void EnableLevelComplete(bool state);
    virtual void EnableLevelFailed(bool state);
    virtual void EnableLevelDraw(bool state);

    engine::Ref<KvLevelCompletePanelBase> levelCompletePanel;
    engine::Ref<KvLevelFailedPanelBase> levelFailedPanel;
    // Shares the failed panel's base class, so a draw panel must derive from that one.
    engine::Ref<KvLevelFailedPanelBase> levelDrawPanel;
};
