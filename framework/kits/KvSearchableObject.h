#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "framework/kits/KvSearchBase.h"

// A search rule followed by filters in order; the first filter that refuses the find makes it null.
class KvSearchableObject : public engine::Behaviour, public IKvSearch {
public:
    static void Reflect(engine::TypeBuilder<KvSearchableObject>& r);

    engine::SceneObject* Search() override;

    engine::Ref<KvSearchBase> searchRule;
    std::vector<engine::Ref<KvSearchFilter>> filters;
};
