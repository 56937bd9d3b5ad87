#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/ui/KvUIButton.h"

// Opens or closes the selection window; as a toggle it flips which one its next click does.
class KvCharacterSelectionPanelButton final
    : public KvUIButton,
      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterSelectionPanelButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool OpenPanel() const { return _openPanel; }
    bool ToggleButton() const { return _toggleButton; }
    void SetOpenPanel(bool openPanel) { _openPanel = openPanel; }

private:
    bool _openPanel = false;
    bool _toggleButton = false;
};
