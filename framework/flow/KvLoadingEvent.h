#pragma once

// The smoothed progress of a scene load, raised once per frame while the loading screen shows.
struct KvLoadingEvent {
    float Progress = 0;

    static void UpdateProgress(float progress);

private:
    static KvLoadingEvent _e;
};
