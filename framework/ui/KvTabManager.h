#pragma once

#include <vector>

#include "core/events/IKvEventListener.h"
#include "framework/ui/KvOpenTabButton.h"
#include "framework/ui/KvTabPanel.h"
#include "framework/ui/KvUIPanel.h"

// Opens a tab's panel and closes the others on any tab button's click; a moment after each enable
// it clicks its default tab, a synthetic click every listener sees.
class KvTabManager : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvTabManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    std::vector<engine::Ref<KvOpenTabButton>> tabButtons;
    std::vector<engine::Ref<KvTabPanel>> tabPanels;
    engine::Ref<KvOpenTabButton> defaultActiveButton;
    float defaultActiveButtonTriggerDelay = 1.0f;

protected:
    virtual void TriggerDefaultActiveButton();
    virtual void OpenTab(KvTabPanel* tabPanel);
    virtual void AssignTabPanels();
    virtual void AssignTabButtons();
};
