#pragma once

#include "core/events/IKvEventListener.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/ui/KvUIButtonEvent.h"
#include "framework/ui/KvUIPanel.h"
#include "progression/tasks/TaskData.h"
#include "progression/tasks/TaskEvent.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

// The pop-up of a finished task. The fish and level progress are paid when it opens, before any
// press; Claim closes it and leads to the ad break, 2X pays the fish again after a watched video.
// It listens while hidden: "Show" and "Hide" animate its content, which re-arms the buttons.
class TaskCompletePanel : public KvUIPanel,
                          public Korvane::Tools::Events::IKvEventListener<TaskEvent>,
                          public Korvane::Tools::Events::IKvEventListener<KvUIButtonEvent> {
public:
    static void Reflect(engine::TypeBuilder<TaskCompletePanel>& r);

    static constexpr const char* kAdNotLoaded = "Ad not loaded";

    void EnablePanel() override;
    void DisablePanel() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnKvEvent(TaskEvent kvEventData) override;
    void OnKvEvent(KvUIButtonEvent kvEventData) override;

    void SetData(const TaskData& taskData);
    // Closes the panel and pays the kept task's fish once more.
    void DoubleReward();

    const TaskData& ShownTask() const { return _taskData; }

    engine::Ref<engine::Image> taskIcon;
    engine::Ref<engine::Text> taskCompleteText;
    engine::Ref<engine::Text> rewardAmountText;

private:
    void Claim();
    void WatchForDouble(KvUIButton* button);

    engine::Ref<engine::Animator> _animator;
    TaskData _taskData;
};
