/*
 * Runs one search rule and passes its find through a list of filters. A refusal ends the search
 * with null; the rule is not asked for another candidate.
 */
#include "framework/kits/KvSearchableObject.h"

void KvSearchableObject::Reflect(engine::TypeBuilder<KvSearchableObject>& r) {
    r.Field("searchRule", &KvSearchableObject::searchRule).Field("filters", &KvSearchableObject::filters);
}

engine::SceneObject* KvSearchableObject::Search() {
    if (!searchRule) return nullptr;
    engine::SceneObject* found = searchRule->Search();
    if (!found) return nullptr;
    for (const auto& filter : filters) {
        // Empty slots in the list are skipped and so refuse nothing.
        if (filter && !filter->ApplyFilter(found)) return nullptr;
    }
    return found;
}

HC_REGISTER_TYPE(KvSearchableObject, engine::Behaviour)
