#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TintFollower.h"
#include "support/Sandbox.h"

using namespace engine;

// A button's label greys with the button: it takes the face's colour as its tint, keeps its own colour,
// and drops the tint when the follower stops.
TEST(TintFollowerTest, TheLabelTakesTheFacesColourUntilItStopsFollowing) {
    test::Sandbox sandbox;
    auto* face = sandbox.CreateWith<Image>("Face");
    SceneObject* labelObject = sandbox.Create("Label", face->transform());
    auto* label = labelObject->AddComponent<Text>();
    label->color = Color(1, 0.5f, 1, 1);
    auto* follower = labelObject->AddComponent<TintFollower>();
    follower->source = face;

    face->color = Color(0.5f, 0.5f, 0.5f, 0.4f);
    sandbox.Step();
    EXPECT_EQ(Color(0.5f, 0.25f, 0.5f, 0.4f), label->finalColor());
    EXPECT_EQ(Color(1, 0.5f, 1, 1), label->color);

    face->color = Color::white();
    sandbox.Step();
    EXPECT_EQ(Color(1, 0.5f, 1, 1), label->finalColor());

    face->color = Color(0, 0, 0, 0);
    follower->SetEnabled(false);
    sandbox.Step();
    EXPECT_EQ(Color(1, 0.5f, 1, 1), label->finalColor());
}
