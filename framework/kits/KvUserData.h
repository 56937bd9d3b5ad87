#pragma once

#include <optional>
#include <string>

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "framework/kits/KvUserDataEvent.h"
#include "framework/kits/KvUserDataStr.h"
#include "framework/ui/KvDoScale.h"
#include "framework/ui/KvUIButton.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

// Recognised by the profile screen.
class KvUserDataSubmitButton : public KvUIButton {};

// The one-time profile screen: stores the typed name and the picked gender under "KvUserData" and
// closes itself whenever it is enabled once a profile exists.
class KvUserData : public KvUIPanel,
                   public Korvane::Tools::Events::IKvEventListener<KvUserDataEvent>,
                   public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvUserData>& r);

    void DisablePanel() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUserDataEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    // The stored profile; none when the text is missing, empty or not a profile.
    static std::optional<KvUserDataStr> GetUserData();
    // Stores a guest profile unless one is stored.
    static void AssignGuestUser();

    engine::Ref<KvUserDataSubmitButton> submitButton;
    // The optional scale effect the screen closes with.
    engine::Ref<KvDoScale> kvDoScale;
    // Not read: kept for authored screens.
    bool autoAssignAsGuestUser = true;

private:
    static std::string UserData();
    static void SetUserData(const std::string& value);
    static void Store(const KvUserDataStr& userData);
    void SaveFromPickers();
};
