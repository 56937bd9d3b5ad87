#pragma once

// The stored points after a change.
struct KvPointsEvent {
    int Points = 0;

    static void UpdatePoints(int pointsToUpdate);

private:
    static KvPointsEvent _e;
};
