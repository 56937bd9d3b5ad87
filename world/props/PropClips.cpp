/*
 * Forwards each request to the clip container when its header is found at compile time; otherwise
 * both functions return null, so callers must accept null.
 */
#include "world/props/PropClips.h"

#if __has_include("services/game/ClipsContainer.h")
#include "services/game/ClipsContainer.h"
#define PROPS_HAVE_CLIPS_CONTAINER 1
#endif

namespace PropClips {

engine::AudioClip* BalloonPop() {
#ifdef PROPS_HAVE_CLIPS_CONTAINER
    return ClipsContainer::BalloonPop();
#else
    return nullptr;
#endif
}

engine::AudioClip* ObjectBreak() {
#ifdef PROPS_HAVE_CLIPS_CONTAINER
    return ClipsContainer::ObjectBreak();
#else
    return nullptr;
#endif
}

}  // namespace PropClips
