/*
 * Exposes the button's private activation type to reflection under the name ActivationType.
 */
#include "framework/ui/KvLeaderboardButton.h"

void KvLeaderboardButton::Reflect(engine::TypeBuilder<KvLeaderboardButton>& r) {
    r.Field("ActivationType", &KvLeaderboardButton::_activationType);
}

HC_REGISTER_TYPE(KvLeaderboardButton, KvUIButton)
