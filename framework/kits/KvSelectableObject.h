#pragma once

#include "core/base/KvBehaviour.h"

// Visible selection feedback of an object, switched by Select and Deselect. The feedback parts (a
// raised model, a material look, an outline, particles, extra objects) are composed here by the
// selection kit; this holds the switch they follow.
class KvSelectableObject : public KvBehaviour {
public:
    static void Reflect(engine::TypeBuilder<KvSelectableObject>& r);

    virtual void Select() { _isSelected = true; }
    virtual void Deselect() { _isSelected = false; }
    bool IsSelected() const { return _isSelected; }

private:
    bool _isSelected = false;
};
