#pragma once

#include "core/base/KvBehaviour.h"
#include "engine/ui/CallbackList.h"

// A panel shows and hides one scene object and runs editor-wired callbacks before it does.
class KvUIPanelBase : public KvBehaviour {
public:
    static void Reflect(engine::TypeBuilder<KvUIPanelBase>& r);

    virtual void EnablePanel() = 0;
    virtual void DisablePanel() = 0;
    virtual void Activate(bool state) = 0;

    engine::CallbackList<> onPanelEnable;
    engine::CallbackList<> onPanelDisable;

protected:
    KvUIPanelBase() = default;
};
