/*
 * Lets code move a body without holding a reference to it. Enabling subscribes the component to
 * its channel and disabling unsubscribes it, and each record received in between is turned into
 * the matching facade call. All enabled components with the same T answer the same raise.
 */
#pragma once

#include <stdexcept>

#include "core/events/IKvEventListener.h"
#include "core/events/RegisterEvent.h"
#include "framework/kits/KvRigidBodyEvent.h"
#include "framework/kits/KvRigidbodyBase.h"

// A rigid-body facade that also obeys every record raised on its channel T while enabled.
template <class T>
class KvRigidbody : public KvRigidbodyBase,
                    public Korvane::Tools::Events::IKvEventListener<KvRigidBodyEvent<T>> {
public:
    // Must stay paired with OnDisable, which ends the subscription made here.
    void OnEnable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStartListening<KvRigidBodyEvent<T>>(this);
    }
    void OnDisable() override {
        Korvane::Tools::Events::RegisterEvent::KvEventStopListening<KvRigidBodyEvent<T>>(this);
    }

    // A kind outside KvRigidBodyEvents throws std::out_of_range to the raiser.
    void OnKvEvent(KvRigidBodyEvent<T> kvEventData) override {
        // The cases call the facade's virtual methods, so an override in a derived class also
        // applies to requests that come in as events.
        switch (kvEventData.Event) {
            case KvRigidBodyEvents::AddForce:
                AddForce(kvEventData.Force, kvEventData.ForceMode);
                break;
            case KvRigidBodyEvents::ResetVelocity:
                ResetVelocity();
                break;
            case KvRigidBodyEvents::LaunchProjectile:
                // An empty target reference arrives as null, which makes LaunchProjectile throw
                // std::invalid_argument.
                LaunchProjectile(kvEventData.TargetTransform.get(), kvEventData.ReachTime);
                break;
            case KvRigidBodyEvents::SetKinematic:
                SetKinematic(kvEventData.IsKinematic);
                break;
            // Reached only by a value cast into the enum, since the four named kinds are handled
            // above.
            default:
                throw std::out_of_range("KvRigidBodyEvent.Event");
        }
    }
};
