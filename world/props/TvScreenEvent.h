#pragma once

#include <cstdint>

enum class TvScreenEvents : uint8_t { SetPower = 0, SetChannel = 1, SetPowerOff = 2, CurrentChannelNumber = 3 };

// Between the remote, the television task and the television: power, channel steps, and the
// channel now shown (counted from 0).
struct TvScreenEvent {
    TvScreenEvents Event{};
    bool ChannelPrevious = false;
    int ChannelNumber = 0;

    static void SetPower();
    static void SetChannel(bool previous);
    static void SetPowerOff();
    static void CurrentChannelNumber(int channelNumber);

private:
    static void Raise(TvScreenEvents kind);
    static TvScreenEvent _e;
};
