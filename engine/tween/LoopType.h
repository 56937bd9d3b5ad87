#pragma once

namespace engine {

// How a looping tween starts its next loop: from the start again, back the way it came, or onwards from
// where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace engine
