#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/kits/KvSelectionInterfaces.h"

// A search rule: finds one object, or null.
class KvSearchBase : public engine::Behaviour, public IKvSearch {
public:
    engine::SceneObject* Search() override = 0;

protected:
    KvSearchBase() = default;
};

// Games write filters; an object passes when ApplyFilter answers true.
class KvSearchFilter : public engine::Behaviour {
public:
    virtual bool ApplyFilter(engine::SceneObject* objToFilter) = 0;

protected:
    KvSearchFilter() = default;
};
