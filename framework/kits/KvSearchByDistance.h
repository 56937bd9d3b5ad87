#pragma once

#include <string>

#include "framework/kits/KvSearchBase.h"

enum class SearchType : int { Closest = 0, Farthest = 1 };

// The nearest or farthest collider's object within a sphere around the component, optionally only
// objects with a tag.
class KvSearchByDistance : public KvSearchBase {
public:
    static void Reflect(engine::TypeBuilder<KvSearchByDistance>& r);

    // A search type outside SearchType throws std::out_of_range.
    engine::SceneObject* Search() override;

    SearchType searchType = SearchType::Closest;
    int layerToSearch = ~0;
    bool tagFilter = false;
    std::string tagToFilter;
    float searchableRadius = 5.0f;
    int maxProcessingObjects = 10;
};
