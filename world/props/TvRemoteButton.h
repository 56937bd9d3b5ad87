#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/props/Interactable.h"

class TvRemoteButtonAnimation;

// A remote button: pressing it runs its animation, during which it cannot be pressed again, and
// sends its command to the television.
class TvRemoteButton : public Interactable {
public:
    static void Reflect(engine::TypeBuilder<TvRemoteButton>& r);

    void OnStart() override;
    void OnInteract() override;

protected:
    TvRemoteButton() = default;
    virtual void SendCommand() = 0;

    engine::Ref<TvRemoteButtonAnimation> _animation;
};

class TvRemoteChannelButton : public TvRemoteButton {
public:
    static void Reflect(engine::TypeBuilder<TvRemoteChannelButton>& r);

    bool goToPreviousChannel = false;

protected:
    void SendCommand() override;
};

class TvRemotePowerButton : public TvRemoteButton {
public:
    static void Reflect(engine::TypeBuilder<TvRemotePowerButton>& r);

protected:
    void SendCommand() override;
};
