/*
 * Applies the authored flag to the engine's log once, at creation; changing the field later does
 * nothing by itself.
 */
#include "framework/flow/KvLogHandler.h"

#include "engine/log/Log.h"

void KvLogHandler::Reflect(engine::TypeBuilder<KvLogHandler>& r) {
    r.Field("enableLogs", &KvLogHandler::enableLogs);
}

void KvLogHandler::OnCreate() {
    engine::Log::SetEnabled(enableLogs);
}

HC_REGISTER_TYPE(KvLogHandler, engine::Behaviour)
