#pragma once

#include "core/events/IKvEventListener.h"
#include "core/observables/KvObservable.h"
#include "framework/ui/KvDoScale.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

// The level-complete panel's reaction to its Next, Restart and Home buttons; the level manager does
// the navigation on the same click.
class KvLevelCompletePanelBase : public KvUIPanel,
                                 public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

protected:
    KvLevelCompletePanelBase() = default;
    virtual void NextButtonPressed() = 0;
    virtual void RestartButtonPressed() = 0;
    virtual void HomeButtonPressed() = 0;

private:
    KvObservable<> _onNextButtonPressed;
    KvObservable<> _onRestartButtonPressed;
    KvObservable<> _onHomeButtonPressed;
};

// Answers every button by hiding itself, scaled out when it has a KvDoScale among its children.
class KvLevelCompletePanel : public KvLevelCompletePanelBase {
public:
    static void Reflect(engine::TypeBuilder<KvLevelCompletePanel>& r);

    void DisablePanel() override;
    void OnStart() override {}

protected:
    void NextButtonPressed() override { DisablePanel(); }
    void RestartButtonPressed() override { DisablePanel(); }
    void HomeButtonPressed() override { DisablePanel(); }

    engine::Ref<KvDoScale> _doScale;
};
