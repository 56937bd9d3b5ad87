/*
 * Broadcasts television events through one shared record.
 */
#include "world/props/TvScreenEvent.h"

#include "core/events/KvEventManager.h"

using Korvane::Tools::Events::KvEventManager;

TvScreenEvent TvScreenEvent::_e;

void TvScreenEvent::Raise(TvScreenEvents kind) {
    _e.Event = kind;
    KvEventManager::TriggerEvent(_e);
}

void TvScreenEvent::SetPower() { Raise(TvScreenEvents::SetPower); }

void TvScreenEvent::SetChannel(bool previous) {
    // The payload is written before Raise sends the record. Other kinds leave this field at its
    // last value, so it has meaning only for SetChannel.
    _e.ChannelPrevious = previous;
    Raise(TvScreenEvents::SetChannel);
}

void TvScreenEvent::SetPowerOff() { Raise(TvScreenEvents::SetPowerOff); }

void TvScreenEvent::CurrentChannelNumber(int channelNumber) {
    _e.ChannelNumber = channelNumber;
    Raise(TvScreenEvents::CurrentChannelNumber);
}
