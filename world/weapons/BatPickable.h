#pragma once

#include "engine/object/Ref.h"
#include "world/weapons/WeaponPickable.h"

class BatHit;

// A bat: the default attack clip, and a hard blow at its hit moment.
class BatPickable : public WeaponPickable {
public:
    void OnStart() override;

protected:
    PlayerInteractionsEvents ActsOn() const override { return PlayerInteractionsEvents::Attack; }
    bool Act() override;

private:
    engine::Ref<BatHit> _batHit;
};
