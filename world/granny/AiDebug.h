/*
 * Declares the logging component to which AiAgent forwards its messages when one is present.
 */
#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class SceneObject;
}

// The granny's switchable log: her states report their progress through it.
class AiDebug : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<AiDebug>& r);

    void Log(const std::string& Log) const;
    void Log(const std::string& Log, engine::SceneObject* go) const;
    void LogError(const std::string& Log) const;
    void LogError(const std::string& Log, engine::SceneObject* go) const;

    // Both switches start off, so even error messages are dropped until the second one is turned
    // on.
    bool ShowDebugLog = false;
    bool ShowDebugLogError = false;
};
