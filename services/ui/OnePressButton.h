#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"

// A button that starts an action: armed (interactable) when enabled, disarmed at its press before
// the click record goes out, so each showing takes one press.
class OnePressButton : public KvUIButton {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    OnePressButton() = default;

private:
    void Disarm();
};
