/*
 * Repositions each direct child by its index and publishes the settings and the action through
 * reflection.
 */
#include "core/glue/KvSpacer.h"

#include "engine/object/Transform.h"

void KvSpacer::Reflect(engine::TypeBuilder<KvSpacer>& r) {
    r.Field("space", &KvSpacer::space)
        .Field("x", &KvSpacer::x)
        .Field("y", &KvSpacer::y)
        .Field("z", &KvSpacer::z);
    r.Method("Execute", &KvSpacer::Execute);
}

void KvSpacer::Execute() {
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        const float offset = static_cast<float>(i) * space;
        // An axis that is not chosen is set to 0, not kept: with space 2 and only x chosen, the
        // third child goes to (4, 0, 0).
        self->GetChild(i)->SetPosition({x ? offset : 0.0f, y ? offset : 0.0f, z ? offset : 0.0f});
    }
}

HC_REGISTER_TYPE(KvSpacer, engine::Component)
