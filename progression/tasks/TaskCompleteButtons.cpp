/*
 * Registers the two button types that TaskCompletePanel tells apart by dynamic_cast.
 */
#include "progression/tasks/TaskCompleteButtons.h"

HC_REGISTER_TYPE(TaskCompleteClaimButton, OnePressButton)
HC_REGISTER_TYPE(TaskComplete2XValueButton, OnePressButton)
