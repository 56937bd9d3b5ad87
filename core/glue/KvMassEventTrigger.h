#pragma once

#include <vector>

#include "core/glue/KvEventTrigger.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

// Runs several named triggers at once, in array order.
class KvMassEventTrigger : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<KvMassEventTrigger>& r);

    void Trigger();

private:
    std::vector<engine::Ref<KvEventTrigger>> triggers;
};
