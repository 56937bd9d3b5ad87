/*
 * Declares a level-number label that reads its value from the game manager; the event it listens
 * for only says when to read again.
 */
#pragma once

#include <string>

#include "core/base/KvBehaviour.h"
#include "core/events/IKvEventListener.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "framework/flow/KvLevelInfoEvent.h"

// Shows the stored level number after a prefix.
class KvLevelInfo : public KvBehaviour, public Korvane::Tools::Events::IKvEventListener<KvLevelInfoEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvLevelInfo>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvLevelInfoEvent kvEventData) override;

    engine::Ref<engine::Text> levelTxt;
    std::string prefix = "Level-";

protected:
    // Runs both for the first display and for each update event, so an override changes both.
    virtual void UpdateLevelInfo();

private:
    engine::Routine WaitForManager();
};
