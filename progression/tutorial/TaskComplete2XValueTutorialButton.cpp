/*
 * Registers the tutorial's 2X button type, which inherits its behaviour from OnePressButton.
 */
#include "progression/tutorial/TaskComplete2XValueTutorialButton.h"

HC_REGISTER_TYPE(TaskComplete2XValueTutorialButton, OnePressButton)
