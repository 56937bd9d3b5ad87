#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"
#include "progression/dressup/DressupItemTypes.h"

// An accessory object on a pet or on the cat's model: shown exactly while its item is equipped. It
// hides itself on its first frame, so it must be authored active to be shown when equipped.
class DressupItem : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<DressupItem>& r);

    void OnStart() override;
    // Reads the stored state again and shows or hides the object.
    void SetItem();
    bool IsEquipped() const;

    DressupItemTypes::ItemType type = DressupItemTypes::ItemType::Collar;
    int id = 0;
    int catId = 0;
};
