#pragma once

// The ad kinds of attribution reports. `Others` shares its number with `RectBanner`.
enum class AdType : int { Reward = 1, Banner = 5, RectBanner = 0, Interstitial = 3, AppOpen = 2, Others = 0 };

// The name of the first kind with that number ("RectBanner" for 0).
const char* AdTypeName(AdType type);
