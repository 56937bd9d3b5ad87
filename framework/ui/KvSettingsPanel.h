#pragma once

#include "core/events/IKvEventListener.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIPanel.h"

// Opens (OpenPanel true) or closes the settings panel.
class KvSettingsButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvSettingsButton>& r);

    bool OpenPanel() const { return _openPanel; }

private:
    bool _openPanel = false;
};

// The settings panel. Its panelObject must not be its own object, so closing it does not stop it
// listening for the next open click.
class KvSettingsPanel : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    // An open click plays the appear sound, even when already open; a close click plays nothing.
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
};

// A panel for the level information; adds nothing.
class KvLevelInfoPanel : public KvUIPanel {};
