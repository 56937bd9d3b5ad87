#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/kits/KvSelectableObject.h"
#include "framework/ui/KvOpenTabButtonEvent.h"
#include "framework/ui/KvTabPanel.h"
#include "framework/ui/KvUIButton.h"

// A tab button: its click opens its panel in every listening tab manager, and exactly the clicked
// tab button is highlighted.
class KvOpenTabButton : public KvUIButton,
                        public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent>,
                        public Korvane::Tools::Events::IKvEventListener<KvOpenTabButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvOpenTabButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    // A button hidden this way no longer hears these records.
    void OnKvEvent(KvOpenTabButtonEvent kvEventData) override;

    KvTabPanel* TabPanelToActive() const { return _tabPanelToActive.get(); }

    engine::Ref<KvSelectableObject> selectableObject;

protected:
    virtual void SetTabPanelToActivate(KvTabPanel* tabPanel) { _tabPanelToActive = tabPanel; }

private:
    engine::Ref<KvTabPanel> _tabPanelToActive;
};
