/*
 * Declares carried traps as pickables: one shared base overrides pick, drop and throw, while two
 * concrete types hold a reference to their own detector and hand it back through Detector.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/Pickable.h"

class BananaPeelDetector;
class MouseTrapDetector;
class GrannyTrapDetector;

// A trap the cat carries: its sensor is off while carried and on again once dropped or thrown.
class TrapPickable : public Pickable {
public:
    void Pick(engine::Transform* pickPoint) override;
    void Drop(engine::Transform* dropPoint) override;
    void Throw(engine::Transform* cameraTransform, engine::Transform* throwPoint, float force) override;

protected:
    // May return null when the reference is unset; arming is then skipped.
    virtual GrannyTrapDetector* Detector() const = 0;

private:
    // Can be const because it changes the detector's object, not this one.
    void Arm(bool armed) const;
};

class BananaPeelPickable : public TrapPickable {
public:
    static void Reflect(engine::TypeBuilder<BananaPeelPickable>& r);
    engine::Ref<BananaPeelDetector> peelDetector;

protected:
    GrannyTrapDetector* Detector() const override;
};

class MouseTrapPickable : public TrapPickable {
public:
    static void Reflect(engine::TypeBuilder<MouseTrapPickable>& r);
    engine::Ref<MouseTrapDetector> trapDetector;

protected:
    GrannyTrapDetector* Detector() const override;
};
