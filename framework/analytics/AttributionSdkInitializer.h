#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// Where an attribution SDK would be started with the platform's app token; it starts nothing.
class AttributionSdkInitializer : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AttributionSdkInitializer>& r);

    void OnStart() override {}
    void InitAttributionSdk(const std::string& /*appToken*/) {}

    std::string androidAppToken;
    std::string iosAppToken;
};
