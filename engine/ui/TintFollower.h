#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Graphic;

// Tints the graphics on its object with another graphic's colour, so a button's label and icon grey
// out and fade with the button's face.
class TintFollower : public Behaviour {
public:
    Ref<Graphic> source;

    void OnLateUpdate() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<TintFollower>& r);

private:
    void Tint(Color c);
};

}  // namespace engine
