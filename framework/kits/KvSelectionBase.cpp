/*
 * Registers the two switches by name; being virtual, they reach the concrete part's override.
 */
#include "framework/kits/KvSelectionBase.h"

void KvSelectionBase::Reflect(engine::TypeBuilder<KvSelectionBase>& r) {
    r.Method("Select", &KvSelectionBase::Select).Method("Deselect", &KvSelectionBase::Deselect);
}

HC_REGISTER_TYPE(KvSelectionBase, engine::Behaviour)
