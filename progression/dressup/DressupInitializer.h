#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// Gives the starter set once per installation: item 0 of every kind equipped on pet 0, which is
// then owned. On later visits it removes its own object.
class DressupInitializer : public engine::Behaviour {
public:
    static constexpr const char* DressFirstTimeKey = "DressFirstTime";

    void OnEnable() override;
};
