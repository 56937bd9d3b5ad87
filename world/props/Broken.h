#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

class ItemPhysics;

// The root of a prop's shattered copy; every piece below it carries an ItemPhysics. The pieces' poses
// are recorded at the first break so each reset puts them back the same way.
class Broken : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<Broken>& r);

    // Records the pieces once, then lets them fall apart as live props.
    void Initialize();
    // Hides the copy and freezes every piece back in its recorded pose.
    void ResetBroken();

    const std::vector<engine::Ref<ItemPhysics>>& pieces() const { return _pieces; }

private:
    void SaveData();

    std::vector<engine::Vector3> _startPositions;
    std::vector<engine::Quaternion> _startRotations;
    std::vector<engine::Ref<ItemPhysics>> _pieces;
    bool _isDataSaved = false;
};
