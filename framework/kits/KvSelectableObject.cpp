#include "framework/kits/KvSelectableObject.h"

void KvSelectableObject::Reflect(engine::TypeBuilder<KvSelectableObject>& r) {
    r.Method("Select", &KvSelectableObject::Select).Method("Deselect", &KvSelectableObject::Deselect);
}

HC_REGISTER_TYPE(KvSelectableObject, KvBehaviour)
