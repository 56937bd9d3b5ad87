#pragma once

#include "services/ui/OnePressButton.h"

// The tutorial's own 2X on the reward pop-up: pays a bonus without a video and is the only way out
// of the tutorial.
class TaskComplete2XValueTutorialButton : public OnePressButton {};
