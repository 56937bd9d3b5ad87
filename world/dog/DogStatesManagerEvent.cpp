/*
 * Defines the one shared event object that SwitchState refills and triggers.
 */
#include "world/dog/DogStatesManagerEvent.h"

DogStatesManagerEvent DogStatesManagerEvent::_e;
