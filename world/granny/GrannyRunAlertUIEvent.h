#pragma once

// Shows or hides the HUD's "run" alert while the granny chases the cat.
struct GrannyRunAlertUIEvent {
    bool Enable = false;

    static void SetActive(bool enable);

private:
    static GrannyRunAlertUIEvent _e;
};
