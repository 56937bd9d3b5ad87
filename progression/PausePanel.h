#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/input/Cursor.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

class GameManager;

// Opens the pause panel (OpenPanel true, the play screen's button) or closes it (false, the
// panel's own button).
class PauseButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<PauseButton>& r);

    bool OpenPanel() const { return openPanel; }

private:
    bool openPanel = false;
};

// Leaves the play scene for the menu; recognised by its class.
class HomeButton : public KvUIButton {};

// Stops game time while shown and restores it when hidden; Home goes back to the menu through the
// loading screen. Listens for as long as it is enabled, so it must show an object other than its own.
// While open it frees the cursor the look holds, so a mouse can reach its buttons. A panel that goes
// away while open (the scene is left under it) lets go of the stop, so the next scene does not start
// frozen.
class PausePanel : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void EnablePanel() override;
    void DisablePanel() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

private:
    static GameManager* Manager();

    // Lets go of the stop and gives the cursor back, once per opening.
    void Release();

    // Set while this panel holds game time stopped and the cursor free.
    bool _open = false;
    engine::CursorLockMode _cursorBefore = engine::CursorLockMode::None;
};
