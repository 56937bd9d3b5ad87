/*
 * Declares the requests that GrannySounds acts on: two for the whisper and two for the spoken
 * lines, told apart by the Event field alone.
 */
#pragma once

#include <cstdint>

enum class GrannySoundsEvents : uint8_t {
    StartWhispering = 0,
    StopWhispering = 1,
    StopDialogues = 2,
    ResumeDialogues = 3,
};

// Requests to the granny's voice.
struct GrannySoundsEvent {
    GrannySoundsEvents Event{};

    static void StartWhispering();
    static void StopWhispering();
    static void StopDialogues();
    static void ResumeDialogues();

private:
    static void Raise(GrannySoundsEvents kind);
    static GrannySoundsEvent _e;
};
