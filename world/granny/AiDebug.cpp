/*
 * Writes messages to the engine log behind two independent switches, one for information and one
 * for errors. The overloads that take an object add its name to the text.
 */
#include "world/granny/AiDebug.h"

#include "engine/log/Log.h"
#include "engine/object/SceneObject.h"

namespace {
std::string WithObject(const std::string& text, engine::SceneObject* go) {
    // A null object leaves the text unchanged; "Enter" with an object named "Hall" becomes "Enter
    // (Hall)".
    return go ? text + " (" + go->name() + ")" : text;
}
}  // namespace

void AiDebug::Reflect(engine::TypeBuilder<AiDebug>& r) {
    r.Field("ShowDebugLog", &AiDebug::ShowDebugLog).Field("ShowDebugLogError", &AiDebug::ShowDebugLogError);
}

void AiDebug::Log(const std::string& Log) const {
    if (ShowDebugLog) engine::Log::Info(Log);
}

void AiDebug::Log(const std::string& Log, engine::SceneObject* go) const {
    if (ShowDebugLog) engine::Log::Info(WithObject(Log, go));
}

void AiDebug::LogError(const std::string& Log) const {
    if (ShowDebugLogError) engine::Log::Error(Log);
}

void AiDebug::LogError(const std::string& Log, engine::SceneObject* go) const {
    if (ShowDebugLogError) engine::Log::Error(WithObject(Log, go));
}

HC_REGISTER_TYPE(AiDebug, engine::Component)
