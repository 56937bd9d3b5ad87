#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/dressup/DressupItemSkin.h"

// In the play scene: switches on the skin variants that are equipped, which dress the cat's mesh.
// Variants that are not equipped are left as authored.
class DressupPlayerSkinsUpdater : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DressupPlayerSkinsUpdater>& r);

    void OnStart() override;

    std::vector<engine::Ref<DressupItemSkin>> skins;
};
