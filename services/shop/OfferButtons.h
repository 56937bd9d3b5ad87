#pragma once

#include "services/ui/OnePressButton.h"

// Closes any open offer.
class OfferPanelNoThanksButton : public OnePressButton {};
// Asks for the rewarded video of the fish offer.
class OfferFishesOnAdClaimButton : public OnePressButton {};
