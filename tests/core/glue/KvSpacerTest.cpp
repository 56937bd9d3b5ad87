/*
 * Checks that the spacer places direct children at multiples of a spacing along the chosen axes,
 * measured from the world origin and not from the parent. The shared row stands off-centre and is
 * turned by 45 degrees, so a layout in the parent's space would miss the expected points.
 */
#include <gtest/gtest.h>

#include "core/glue/KvSpacer.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/Sandbox.h"

namespace {

void ExpectAt(engine::Vector3 expected, const engine::Transform* t) {
    // A tolerance is needed because positions pass through the parent's rotation, which rounds.
    EXPECT_NEAR(expected.x, t->position().x, 1e-5f) << t->gameObject()->name();
    EXPECT_NEAR(expected.y, t->position().y, 1e-5f) << t->gameObject()->name();
    EXPECT_NEAR(expected.z, t->position().z, 1e-5f) << t->gameObject()->name();
}

const char* kRow =
    R"({"objects": [{"name": "Row", "transform": {"position": [7, 3, -2], "rotation": [0, 45, 0]},
  "components": [{"type": "KvSpacer" %s}],
  "children": [{"name": "A"}, {"name": "B", "children": [{"name": "Deep", "transform": {"position": [0, 1, 0]}}]},
               {"name": "C"}]}]})";

std::string Row(const std::string& fields) {
    char buf[1024];
    // kRow is the format string; its one %s takes the extra fields, which need a leading comma.
    // Text beyond 1023 characters is cut off.
    std::snprintf(buf, sizeof buf, kRow, fields.c_str());
    return buf;
}

}  // namespace

TEST(KvSpacerTest, DefaultsLineChildrenUpAlongWorldX) {
    engine::test::Sandbox sandbox;
    sandbox.LoadSceneJson(Row(""));
    auto* row = engine::SceneObject::Find("Row");
    row->GetComponent<KvSpacer>()->Execute();
    ExpectAt({0, 0, 0}, engine::SceneObject::Find("Row/A")->transform());
    ExpectAt({2, 0, 0}, engine::SceneObject::Find("Row/B")->transform());
    ExpectAt({4, 0, 0}, engine::SceneObject::Find("Row/C")->transform());
    // Grandchildren move with their parent and are not laid out themselves.
    ExpectAt({2, 1, 0}, engine::SceneObject::Find("Row/B/Deep")->transform());
}

TEST(KvSpacerTest, ChosenAxesAndSpacingIgnoreWhereTheParentStands) {
    engine::test::Sandbox sandbox;
    sandbox.LoadSceneJson(Row(R"(, "space": 1.5, "x": true, "z": true)"));
    auto* spacer = engine::SceneObject::Find("Row")->GetComponent<KvSpacer>();
    // Callable by name, as a button or callback list binds it.
    ASSERT_TRUE(engine::CallMethod(spacer, "Execute"));
    ExpectAt({0, 0, 0}, engine::SceneObject::Find("Row/A")->transform());
    // Index times space on both axes: B is 1 × 1.5, C is 2 × 1.5.
    ExpectAt({1.5f, 0, 1.5f}, engine::SceneObject::Find("Row/B")->transform());
    ExpectAt({3, 0, 3}, engine::SceneObject::Find("Row/C")->transform());
}
