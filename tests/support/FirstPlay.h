#pragma once

#include "engine/prefs/Prefs.h"
#include "progression/tasks/TaskFirstShow.h"

namespace engine::test {

// For tests of the house as a returning player finds it: the first-play tutorial is done, so the
// task manager runs from the start and the view is the player's own.
inline void SkipFirstPlayTutorial() {
    Prefs::SetInt(kTaskTutorialKey, 1);
}

}  // namespace engine::test
