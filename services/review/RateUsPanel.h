#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/TweenHandle.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "services/review/Zq_ReviewManager.h"
#include "services/ui/OnePressButton.h"

class Rate1To4Button : public OnePressButton {};
class Rate5Button : public OnePressButton {};

// Asks for a rating 1.5 s (real time) after task-reward presses: on the first of the scene, then
// after every three counted since the last one-to-four-star answer. Five stars starts the review
// flow and silences the panel for good.
class RateUsPanel : public KvUIPanel, public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<RateUsPanel>& r);

    static constexpr float kAppearDelaySeconds = 1.5f;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;
    void TryShowPanel();

    int ShowCount() const { return _showCount; }

    int firstAppearAfter = 1;
    int againAppearAfterEvery = 3;

private:
    bool _firstAppeared = false;
    int _showCount = 0;
    engine::Ref<Zq_ReviewManager> _reviewManager;
    engine::TweenHandle _tween;
};
