#pragma once

#include "engine/object/Objects.h"
#include "engine/object/SceneObject.h"
#include "support/Sandbox.h"
#include "world/rareitems/RareItem.h"

namespace cake_test {

// In the shipped house the cake is a rare item: hidden until rented. Rents it as a watched video
// would, once its display has put it away.
inline void RentShippedCake(engine::test::Sandbox& sandbox) {
    sandbox.StepSeconds(0.6f);
    for (CakeRareItem* rare : engine::FindObjectsOfType<CakeRareItem>())
        if (rare->RealItem() && rare->RealItem()->gameObject()->name() == "BirthdayCake") rare->UnlockItem();
}

}  // namespace cake_test
