/*
 * Turns the global button-click broadcast into the level-complete panel's own reactions. While
 * enabled, the base panel receives button events, sorts them by the class of the clicked button
 * and invokes one observable, which calls the matching virtual handler. The concrete panel answers
 * those handlers by hiding itself.
 */
#include "framework/ui/KvLevelCompletePanel.h"

#include "core/events/RegisterEvent.h"
#include "framework/ui/KvMarkerButtons.h"
#include "framework/ui/KvScaledPanelHide.h"

using Korvane::Tools::Events::RegisterEvent;

void KvLevelCompletePanelBase::OnEnable() {
    KvUIPanel::OnEnable();
    RegisterEvent::KvEventStartListening<KvUIButtonEvent>(this);
    // The handlers are virtual, so binding the base's member pointer still runs the subclass's
    // override.
    _onNextButtonPressed.AddListener({this, &KvLevelCompletePanelBase::NextButtonPressed});
    _onRestartButtonPressed.AddListener({this, &KvLevelCompletePanelBase::RestartButtonPressed});
    _onHomeButtonPressed.AddListener({this, &KvLevelCompletePanelBase::HomeButtonPressed});
}

void KvLevelCompletePanelBase::OnDisable() {
    KvUIPanel::OnDisable();
    RegisterEvent::KvEventStopListening<KvUIButtonEvent>(this);
    // Each removal names the same object and method pair as its AddListener, so repeated enables
    // do not stack up handlers.
    _onNextButtonPressed.RemoveListener({this, &KvLevelCompletePanelBase::NextButtonPressed});
    _onRestartButtonPressed.RemoveListener({this, &KvLevelCompletePanelBase::RestartButtonPressed});
    _onHomeButtonPressed.RemoveListener({this, &KvLevelCompletePanelBase::HomeButtonPressed});
}

void KvLevelCompletePanelBase::OnKvEvent(KvUIButtonEvent kvEventData) {
    KvUIButton* button = kvEventData.ButtonType.get();
    // A null button fails every cast, and so does a button of another class; both leave the panel
    // as it is.
    if (dynamic_cast<KvNextButton*>(button)) {
        _onNextButtonPressed.Invoke();
    } else if (dynamic_cast<KvRestartButton*>(button)) {
        _onRestartButtonPressed.Invoke();
    } else if (dynamic_cast<KvHomeButton*>(button)) {
        _onHomeButtonPressed.Invoke();
    }
}

void KvLevelCompletePanel::Reflect(engine::TypeBuilder<KvLevelCompletePanel>& r) {
    r.Field("_doScale", &KvLevelCompletePanel::_doScale);
}

void KvLevelCompletePanel::DisablePanel() {
    // _doScale goes in by reference, so a KvDoScale found among the children is kept for later
    // hides.
    kvdetail::HideScaled(*this, _doScale);
}

HC_REGISTER_TYPE(KvLevelCompletePanelBase, KvUIPanel)
HC_REGISTER_TYPE(KvLevelCompletePanel, KvLevelCompletePanelBase)
