#include <gtest/gtest.h>

#include "framework/audio/KvClipsContainer.h"
#include "tests/framework/audio/SoundRig.h"

namespace {

// The registration is for the whole run, so the run is one test.
TEST(KvClipsContainerTest, FirstContainerServesTheWholeRun) {
    engine::test::Sandbox sandbox;
    auto first = kvtest::MakeClip("first");
    auto second = kvtest::MakeClip("second");
    EXPECT_EQ(KvClipsContainer::ClickButton(), nullptr);

    engine::SceneObject* a = sandbox.Create("A");
    a->SetActive(false);
    auto* containerA = a->AddComponent<KvClipsContainer>();
    containerA->clickButton = first.get();
    containerA->panelAppear = first.get();
    a->SetActive(true);
    EXPECT_EQ(KvClipsContainer::ClickButton(), first.get());
    EXPECT_EQ(KvClipsContainer::PanelAppear(), first.get());
    EXPECT_EQ(KvClipsContainer::MenuMusic(), nullptr);

    auto* containerB = sandbox.CreateWith<KvClipsContainer>("B");
    containerB->clickButton = second.get();
    EXPECT_EQ(KvClipsContainer::ClickButton(), first.get());

    // Once the registered one is gone, a later one still does not take over.
    engine::DestroyImmediate(a);
    EXPECT_EQ(KvClipsContainer::ClickButton(), nullptr);
    sandbox.CreateWith<KvClipsContainer>("C")->clickButton = second.get();
    EXPECT_EQ(KvClipsContainer::ClickButton(), nullptr);
}

}  // namespace
