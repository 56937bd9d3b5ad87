/*
 * Finds an object near the component by a physics query followed by narrowing steps. The colliders
 * in the sphere are cut to a limit, mapped to their objects, optionally filtered by tag and sorted
 * by distance; the search type then takes one end of the sorted list.
 */
#include "framework/kits/KvSearchByDistance.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/utilities/KvUtilities.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void KvSearchByDistance::Reflect(engine::TypeBuilder<KvSearchByDistance>& r) {
    r.Field("searchType", &KvSearchByDistance::searchType)
        .Field("layerToSearch", &KvSearchByDistance::layerToSearch)
        .Field("tagFilter", &KvSearchByDistance::tagFilter)
        .Field("tagToFilter", &KvSearchByDistance::tagToFilter)
        .Field("searchableRadius", &KvSearchByDistance::searchableRadius)
        .Field("maxProcessingObjects", &KvSearchByDistance::maxProcessingObjects);
}

engine::SceneObject* KvSearchByDistance::Search() {
    // The limit is applied before the tag filter and the sort: with 14 colliders and a limit of
    // 10, the first 10 in query order go on, whatever their distance or tag. A negative limit
    // counts as 0 and ends in a null result.
    std::vector<engine::Collider*> hits =
        engine::Physics::OverlapSphere(transform()->position(), searchableRadius, layerToSearch);
    // A fixed buffer: colliders past it are not looked at.
    hits.resize(std::min(hits.size(), static_cast<size_t>(std::max(maxProcessingObjects, 0))));
    if (hits.empty()) return nullptr;

    std::vector<engine::SceneObject*> objects;
    objects.reserve(hits.size());
    // One entry per collider, so an object with two colliders in range is listed twice.
    for (engine::Collider* hit : hits) objects.push_back(hit->gameObject());

    if (tagFilter) {
        // An empty tag is reported as a setup error and ends the search. This is reached only when
        // something was in range, so an empty sphere logs nothing.
        if (tagToFilter.empty()) {
            engine::Log::Error("Tag Field Is Empty In " + gameObject()->name() +
                               " (KvSearchByDistance) Component");
            return nullptr;
        }
        objects = KvUtilities::TagFilter(objects, tagToFilter);
    }
    // Orders the list from nearest to farthest, which the front and back picks below depend on.
    KvUtilities::SortByDistance(objects, *transform());

    // The list is tested again because the tag filter may have removed every object. With one
    // object left, both types return it.
    switch (searchType) {
        case SearchType::Closest:
            return objects.empty() ? nullptr : objects.front();
        case SearchType::Farthest:
            return objects.empty() ? nullptr : objects.back();
        default:
            throw std::out_of_range("KvSearchByDistance.searchType");
    }
}

HC_REGISTER_TYPE(KvSearchByDistance, KvSearchBase)
