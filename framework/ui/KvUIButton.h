/*
 * Gives concrete buttons working defaults for everything KvUIButtonBase leaves abstract.
 */
#pragma once

#include "framework/ui/KvUIButtonBase.h"
#include "framework/ui/KvUIButtonEvent.h"

// The base of every framework and game button.
class KvUIButton : public KvUIButtonBase {
public:
    static void Reflect(engine::TypeBuilder<KvUIButton>& r);

    void ActivateButton(bool state) override;
    void EnableButton(bool state) override;
    void EnableButton() override;
    void DisableButton() override;

protected:
    KvUIButton() = default;
    // Override to add to the click, and call KvUIButtonEvent::Triggered there to keep the
    // broadcast.
    void Execute() override;
};
