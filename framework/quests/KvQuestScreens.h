#pragma once

#include "core/base/KvSingleton.h"
#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Template.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"

namespace Korvane::Systems::Quest {

// Lists one row per active quest, rebuilt at every opening.
class KvQuestPanel : public KvUIPanel {
public:
    static void Reflect(engine::TypeBuilder<KvQuestPanel>& r);

    void EnablePanel() override;

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Template> questUITemplate;
};

// Opens and closes the quest panel on the panel buttons' clicks.
class KvQuestUIManager : public KvSingleton<KvQuestUIManager>,
                         public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<KvQuestUIManager>& r);

    void OnEnable() override;
    void OnDisable() override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    void EnableQuestPanel();
    void DisableQuestPanel();

    engine::Ref<KvQuestPanel> questPanel;
};

}  // namespace Korvane::Systems::Quest
