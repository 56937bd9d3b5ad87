#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/TypeBuilder.h"

// Lines up the direct children of its object in world space, `space` apart along the chosen axes.
class KvSpacer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<KvSpacer>& r);

    void Execute();

private:
    float space = 2.0f;
    bool x = true;
    bool y = false;
    bool z = false;
};
