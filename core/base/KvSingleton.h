#pragma once

#include "core/base/KvBehaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"

// Base of per-scene managers: the instance is found on demand and never created. The last object of
// T to wake or to reach its first frame holds it.
template <class T>
class KvSingleton : public KvBehaviour {
public:
    // The live instance, or null when no object of T is active in the loaded scenes.
    static T* Instance() {
        if (!_instance) _instance.Reset(engine::FindObjectOfType<T>());
        return _instance.get();
    }

    void OnCreate() override { Init(); }
    void OnStart() override { Init(); }

private:
    void Init() {
        if (_instance.get() != static_cast<T*>(this)) _instance.Reset(static_cast<T*>(this));
    }

    static inline engine::Ref<T> _instance;
};
