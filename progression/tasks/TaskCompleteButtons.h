#pragma once

#include "services/ui/OnePressButton.h"

// The reward panel's buttons; each takes one press per showing.
class TaskCompleteClaimButton : public OnePressButton {};
class TaskComplete2XValueButton : public OnePressButton {};
