/*
 * Registers the two callback lists that concrete panels invoke when shown or hidden.
 */
#include "framework/ui/KvUIPanelBase.h"

void KvUIPanelBase::Reflect(engine::TypeBuilder<KvUIPanelBase>& r) {
    r.Field("onPanelEnable", &KvUIPanelBase::onPanelEnable)
        .Field("onPanelDisable", &KvUIPanelBase::onPanelDisable);
}

HC_REGISTER_TYPE(KvUIPanelBase, KvBehaviour)
