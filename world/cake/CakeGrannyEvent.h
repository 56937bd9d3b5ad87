#pragma once

// The record from the cake (and from the granny's chase) to the granny's side of the prank lives
// with the granny, whose chase raises it; the cake's code reaches it here too.
#include "world/granny/CakeGrannyEvent.h"
