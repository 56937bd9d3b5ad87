#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButton.h"

// Offered after a knock-out that asks for it: its press reloads the scene. Each showing accepts one press.
class ReviveButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<ReviveButton>& r);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();
};
