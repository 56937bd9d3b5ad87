#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "framework/kits/KvHealth.h"

// Shows a health's fraction as an image's fill amount while enabled.
class KvHealthBar : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvHealthBar>& r);

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<KvHealth> health;
    engine::Ref<engine::Image> filler;

private:
    void OnHealthChange(float fraction);
};
