#pragma once

#include "core/base/KvLogText.h"
#include "engine/log/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// Base of the framework's components: a log that writes only while the component's enableLogs is on.
// Subclasses register with this type (or a registered subclass of it) as their base, also when they
// derive through KvPersistentSingleton<T> or KvSingleton<T>, which add no fields.
class KvBehaviour : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<KvBehaviour>& r);

protected:
    KvBehaviour() = default;

    // Writes the bare text of `logVal` at information level, nothing added before or after.
    template <class V>
    void Log(const V& logVal) const {
        if (enableLogs) engine::Log::Info(kvdetail::ToLogText(logVal));
    }

    template <class V>
    void LogError(const V& logVal) const {
        if (enableLogs) engine::Log::Error(kvdetail::ToLogText(logVal));
    }

    bool enableLogs = false;
    // Editor-only drawing switch; nothing reads it at run time.
    bool enableGizmos = false;
};
