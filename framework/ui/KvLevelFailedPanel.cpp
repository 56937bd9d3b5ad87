/*
 * Gives the level-failed panel its reaction to Restart and Home clicks. Button events reach the
 * base only between enable and disable; it picks an observable by the button's class, and the
 * observable calls the virtual handler bound in OnEnable.
 */
#include "framework/ui/KvLevelFailedPanel.h"

#include "core/events/RegisterEvent.h"
#include "framework/ui/KvMarkerButtons.h"
#include "framework/ui/KvScaledPanelHide.h"

using Korvane::Tools::Events::RegisterEvent;

void KvLevelFailedPanelBase::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    // Must stay paired with the removal in OnDisable, or the next enable would bind the handler a
    // second time.
    _onRestartButtonPressed.AddListener({this, &KvLevelFailedPanelBase::RestartButtonPressed});
    _onHomeButtonPressed.AddListener({this, &KvLevelFailedPanelBase::HomeButtonPressed});
}

void KvLevelFailedPanelBase::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    _onRestartButtonPressed.RemoveListener({this, &KvLevelFailedPanelBase::RestartButtonPressed});
    _onHomeButtonPressed.RemoveListener({this, &KvLevelFailedPanelBase::HomeButtonPressed});
}

void KvLevelFailedPanelBase::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    // There is no case for KvNextButton here, so a Next click falls through without effect.
    if (dynamic_cast<KvRestartButton*>(button)) {
        _onRestartButtonPressed.Invoke();
    } else if (dynamic_cast<KvHomeButton*>(button)) {
        _onHomeButtonPressed.Invoke();
    }
}

void KvLevelFailedPanel::Reflect(engine::TypeBuilder<KvLevelFailedPanel>& r) {
    r.Field("_doScale", &KvLevelFailedPanel::_doScale);
}

void KvLevelFailedPanel::DisablePanel() {
    // With a KvDoScale the panel is disabled only in the scale-out's callback, not before this
    // call returns.
    kvdetail::HideScaled(*this, _doScale);
}

HC_REGISTER_TYPE(KvLevelFailedPanelBase, KvUIPanel)
HC_REGISTER_TYPE(KvLevelFailedPanel, KvLevelFailedPanelBase)
