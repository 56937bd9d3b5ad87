#pragma once

#include "core/constants/KvConstants.h"
#include "framework/ui/KvUIButton.h"

// Opens (Enable) or closes (any other value) the leaderboard through the level flow.
class KvLeaderboardButton : public KvUIButton {
public:
    static void Reflect(engine::TypeBuilder<KvLeaderboardButton>& r);

    KvConstants::Enums::ActivationType ActivationType() const { return _activationType; }

private:
    KvConstants::Enums::ActivationType _activationType = KvConstants::Enums::ActivationType::None;
};
