/*
 * Registers the two offer buttons as types derived from OnePressButton.
 */
#include "services/shop/OfferButtons.h"

HC_REGISTER_TYPE(OfferPanelNoThanksButton, OnePressButton)
HC_REGISTER_TYPE(OfferFishesOnAdClaimButton, OnePressButton)
