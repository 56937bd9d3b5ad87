#pragma once

#include "core/base/KvBehaviour.h"

// Keeps its object across scene loads, moved to the scene root.
class KvDDL : public KvBehaviour {
public:
    void OnCreate() override { Init(); }

private:
    void Init();
};
