#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "services/ui/OnePressButton.h"
#include "world/rareitems/RareItemsManagerEvent.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The offer panel's buttons, known by their class; each takes one press per showing.
class RareItemPanelClaimButton : public OnePressButton {};
class RareItemPanelNoThanksButton : public OnePressButton {};

// The offer: the item's name, icon and preview. Game time stops while it is up ("Show" and "Hide"
// animate its content, so it listens while hidden). It holds one time stop at most and lets go of it
// when it closes or goes away, so it never resumes time under another panel that stopped it too.
class RareItemPanel : public KvUIPanel,
                      public Korvane::Tools::Events::IKvEventListener<RareItemsManagerEvent>,
                      public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<RareItemPanel>& r);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void EnablePanel() override;
    void DisablePanel() override;
    void OnKvEvent(RareItemsManagerEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    // Closes the offer without a choice.
    void HidePanel();
    bool IsOpen() const { return _open; }

    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Image> itemIcon;

private:
    void ReleaseTime();

    engine::Ref<engine::Animator> _animator;
    bool _open = false;
    bool _holdsTime = false;
};
