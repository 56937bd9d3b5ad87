#pragma once

#include <string>

#include "core/base/KvBehaviour.h"
#include "core/base/KvTypeName.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"

// Base of run-long services: one instance of T, found or created on demand, moved to the scene root
// and kept across scene loads; a later copy destroys its whole object after its first frame.
// Subclasses that override a hook call this base's version.
template <class T>
class KvPersistentSingleton : public KvBehaviour {
public:
    // The live instance; creates "AutoCreated_<full name of T>" when none is active. Null only once the
    // run is ending (quit requested, or no engine): a read from a teardown hook must not leave a new
    // object behind.
    static T* Instance() {
        if (!_instance) {
            if (!engine::Engine::HasCurrent()) return nullptr;
            _instance.Reset(engine::FindObjectOfType<T>());
            if (!_instance) {
                if (engine::Engine::Current().quitRequested()) return nullptr;
                engine::SceneObject* holder =
                    engine::SceneObject::Create("AutoCreated_" + KvFullTypeName<T>());
                // Adding runs the creation and enable hooks now; the creation hook claims the instance.
                T* created = holder->AddComponent<T>();
                _instance.Reset(created);
            }
            KeepAtRoot(_instance.get());
        }
        return _instance.get();
    }

    // Hooks stay public so the engine can see which ones a type overrides.
    void OnCreate() override { Init(); }

    void OnDisable() override {
        if (_instance.get() == static_cast<T*>(this)) _instance.Reset();
    }

    // A second copy goes with its object, at the end of the frame.
    void OnStart() override {
        if (_instance.get() != static_cast<T*>(this)) engine::Destroy(gameObject());
    }

private:
    void Init() {
        if (_instance) return;
        _instance.Reset(static_cast<T*>(this));
        KeepAtRoot(this);
    }

    static void KeepAtRoot(KvBehaviour* component) {
        engine::SceneObject* object = component->gameObject();
        object->transform()->SetParent(nullptr);
        engine::KeepAcrossLoads(object);
    }

    static inline engine::Ref<T> _instance;
};
