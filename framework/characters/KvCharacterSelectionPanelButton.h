#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/ui/KvUIButton.h"

// Opens or closes the selection window; as a toggle it flips which one its next click does. What a
// click does is fixed as it is pressed, before the click is broadcast, so it does not hang on which
// listener hears the click first.
class KvCharacterSelectionPanelButton final
    : public KvUIButton,
      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvCharacterSelectionPanelButton>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    bool OpenPanel() const { return _openPanel; }
    // What the click being broadcast does: open (true) or close the window; outside a press of its
    // own (a click raised for it by hand), what its next press does.
    bool ClickOpensPanel() const { return _broadcasting ? _clickOpensPanel : _openPanel; }
    bool ToggleButton() const { return _toggleButton; }
    void SetOpenPanel(bool openPanel) { _openPanel = openPanel; }

protected:
    void Execute() override;

private:
    bool _openPanel = false;
    bool _toggleButton = false;
    bool _clickOpensPanel = false;
    bool _broadcasting = false;
};
