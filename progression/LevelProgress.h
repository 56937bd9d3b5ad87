#pragma once

// The player's level follows the stored progress: every whole number the progress passes is one
// level, counted where the progress is stored, so no level is lost when the bar is busy, hidden or
// crosses several numbers at once. The level bar only animates.
class LevelProgress {
public:
    // Adds `amount` to the stored progress, then raises the stored level by the whole numbers it
    // passed. Returns the levels gained.
    static int Add(float amount);
    // Whole numbers passed between two progress values (0 when it did not grow).
    static int LevelsBetween(float from, float to);
};
