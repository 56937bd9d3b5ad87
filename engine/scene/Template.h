#pragma once

#include "engine/data/DataNode.h"
#include "engine/object/Asset.h"

namespace engine {

// An object tree kept as data, instantiated on demand (same format as a scene object).
class Template : public Asset {
public:
    void SetDocument(DataDocument doc) { doc_ = std::move(doc); }
    DataNode root() const { return doc_.root(); }
    const std::string& file() const { return doc_.origin(); }

private:
    DataDocument doc_;
};

}  // namespace engine
