/*
 * Drives the pointer-based controllers with simulated presses, moves and drags, and checks the
 * events they raise. The fixtures build a camera and two boxes and turn box positions into screen
 * points, so a test aims at an object and then reads the recorded events or listener calls. Logs
 * are cleared between steps so that a check sees just the action before it. Listeners on static
 * events and static flags are put back by the tests that set them, because they are not tied to a
 * sandbox. The last tests cover the canvas scaler match, touch deltas and the billboard.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/kits/KvBillboard.h"
#include "framework/kits/KvClickToHold.h"
#include "framework/kits/KvClickToSelect.h"
#include "framework/kits/KvSwipeAndClickController.h"
#include "framework/kits/KvTouchDeltaHandler.h"
#include "support/Sandbox.h"
#include "support/UiDriver.h"
#include "tests/framework/RecordLog.h"

using engine::Vector2;

namespace {

// A camera at the origin looking down +Z at two boxes: one on the left tagged "Swipeable", one on the
// right tagged "Other". The screen is 800 x 600, so the boxes sit left and right of its centre.
class PointerScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(800, 600);
        engine::SceneObject* cam = sandbox.Create("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        left = Box("Left", {-2, 0, 10}, "Swipeable");
        right = Box("Right", {2, 0, 10}, "Other");
        // One frame is run before any controller is added, so the derived fixtures attach theirs
        // to a scene that has already stepped.
        sandbox.Step();
    }
    engine::SceneObject* Box(const char* name, engine::Vector3 at, const char* tag) {
        engine::SceneObject* box = sandbox.Create(name);
        box->SetTag(tag);
        box->transform()->SetPosition(at);
        box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        return box;
    }
    // Projects the object's centre, so a pointer placed there lies over its collider. The depth in
    // z is dropped.
    Vector2 ScreenOf(engine::SceneObject* obj) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(obj->transform()->position());
        return {s.x, s.y};
    }
    // The middle column of the screen runs between the boxes, which cover x from -3 to -1 and from
    // 1 to 3, so a pointer here touches neither.
    Vector2 Empty() const { return {400, 550}; }

    engine::test::Sandbox sandbox;
    engine::Camera* camera = nullptr;
    engine::SceneObject* left = nullptr;
    engine::SceneObject* right = nullptr;
};

using K = KvSwipeAndClickControllerEvents;

class KvSwipeAndClickTest : public PointerScene {
protected:
    void SetUp() override {
        // The base goes first because it creates the camera that the controller is attached to.
        PointerScene::SetUp();
        controller = camera->gameObject()->AddComponent<KvSwipeAndClickController>();
    }
    void DragFrom(Vector2 from, Vector2 by) { engine::test::Drag(sandbox, from, from + by, 5); }
    KvSwipeAndClickController* controller = nullptr;
    // Declared in the derived fixture, so it is destroyed before the sandbox in the base.
    kvtest::RecordLog<KvSwipeAndClickControllerEvent> records;
};

TEST_F(KvSwipeAndClickTest, ShortDragClicksAndTheMinimumDistanceSwipesOnce) {
    // 49 pixels is still a click and 50 is already a swipe. The single record in the second half
    // also shows that the release after a swipe does not add a click.
    DragFrom(ScreenOf(left), {49, 0});
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_EQ(records.records[0].Event, K::Click);
    EXPECT_EQ(records.records[0].SelectedSceneObject.get(), left);
    records.records.clear();
    DragFrom(ScreenOf(left), {50, 0});
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_EQ(records.records[0].Event, K::Swipe);
    EXPECT_EQ(records.records[0].SwipeType, SwipeType::SwipeRight);
}

TEST_F(KvSwipeAndClickTest, DirectionsFollowTheDragAngle) {
    struct Case {
        Vector2 by;
        SwipeType type;
    };
    // Screen y grows upwards, so a positive y is a swipe up. The drag of {80, 10} lies about 7
    // degrees off the horizontal and still counts as right, so a direction covers a sector and not
    // just an axis.
    for (Case c : {Case{{0, 80}, SwipeType::SwipeUp}, Case{{-80, 0}, SwipeType::SwipeLeft},
                   Case{{0, -80}, SwipeType::SwipeDown}, Case{{80, 10}, SwipeType::SwipeRight}}) {
        records.records.clear();
        DragFrom(ScreenOf(left), c.by);
        ASSERT_EQ(records.records.size(), 1u);
        EXPECT_EQ(records.records[0].SwipeType, c.type) << c.by.x << "," << c.by.y;
    }
    SwipeType type{};
    // The diagonals belong to no direction: on the border between two sectors Classify returns
    // false instead of picking a neighbour.
    EXPECT_FALSE(KvSwipeAndClickController::Classify({1, 1}, type)) << "exactly 45 degrees";
    EXPECT_FALSE(KvSwipeAndClickController::Classify({-1, -1}, type)) << "exactly -135 degrees";
}

TEST_F(KvSwipeAndClickTest, SwipeOnEmptySpaceHasNoObjectAndAReleaseThereClicksNothing) {
    // A swipe needs no object under the pointer and is reported with an empty one.
    DragFrom(Empty(), {0, -80});
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_EQ(records.records[0].Event, K::Swipe);
    EXPECT_FALSE(records.records[0].SelectedSceneObject);
    records.records.clear();
    // Five pixels is short enough for a click, but a click needs an object, so nothing is raised.
    DragFrom(Empty(), {5, 0});
    EXPECT_TRUE(records.records.empty());
}

TEST_F(KvSwipeAndClickTest, TagFilterRefusesOtherTagsUnlessSwitchedOff) {
    // The filter has not been touched yet, so this is the controller's default: it is on and
    // refuses the tag "Other".
    engine::test::TapAt(sandbox, ScreenOf(right));
    EXPECT_TRUE(records.records.empty());
    controller->tagFilter = false;
    engine::test::TapAt(sandbox, ScreenOf(right));
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_EQ(records.records[0].SelectedSceneObject.get(), right);
}

TEST_F(KvSwipeAndClickTest, RecordsSwitchItOffAndChangeItsTag) {
    // With the tag changed to "Other" the right box would pass the filter, so the silence after
    // the tap comes from the controller being switched off and not from the tag.
    KvSwipeAndClickControllerEvent::ChangeTag("Other");
    EXPECT_EQ(controller->tagToFilter, "Other");
    KvSwipeAndClickControllerEvent::EnableClickToHold(false);
    // Cleared after both calls, so that the log checked below holds nothing but what the tap
    // raised.
    records.records.clear();
    engine::test::TapAt(sandbox, ScreenOf(right));
    EXPECT_TRUE(records.records.empty());
}

class KvClickToSelectTest : public PointerScene {
protected:
    void SetUp() override {
        PointerScene::SetUp();
        // The tag is changed before the component is added, so the left box can be selected from
        // its first frame.
        left->SetTag("Selectable");
        select = camera->gameObject()->AddComponent<KvClickToSelect>();
    }
    KvClickToSelect* select = nullptr;
    kvtest::RecordLog<KvClickToSelectEvent> records;
};

TEST_F(KvClickToSelectTest, DisabledItStillPicksAndEnablingBeforeTheReleaseRaisesOnlyTheRelease) {
    KvClickToSelectEvent::EnableClickToSelect(false);
    records.records.clear();
    // The press raises nothing while disabled, yet the object under it is remembered; the release
    // below reports the left box although no press was ever announced.
    engine::test::PointerDown(sandbox, ScreenOf(left));
    EXPECT_TRUE(records.records.empty());
    KvClickToSelectEvent::EnableClickToSelect(true);
    // Enabling goes through the same event type that is being recorded, so the log is emptied
    // before the release.
    records.records.clear();
    engine::test::PointerUp(sandbox, ScreenOf(left));
    ASSERT_EQ(records.records.size(), 1u);
    EXPECT_EQ(records.records[0].EventType, ClickToSelectEventType::OnRelease);
    EXPECT_EQ(records.records[0].SceneObject.get(), left);
}

TEST_F(KvClickToSelectTest, UnknownKindFails) {
    KvClickToSelectEvent e;
    e.EventType = static_cast<ClickToSelectEventType>(9);
    // The handler is called directly so that the exception reaches the assertion without passing
    // through event delivery.
    EXPECT_THROW(select->OnKvEvent(e), std::out_of_range);
}

TEST_F(PointerScene, ClickToHoldSelectsUpdatesEveryFrameAndReleases) {
    left->SetTag("Draggable");
    camera->gameObject()->AddComponent<KvClickToHold>();
    // Writes the three callbacks into one list, so their order relative to each other is checked
    // as well as their number.
    struct Log {
        std::vector<std::string> calls;
        void Selected(engine::SceneObject* o) { calls.push_back("select:" + o->name()); }
        void Updated(engine::SceneObject* o, engine::Vector3) { calls.push_back("update:" + o->name()); }
        void Released(engine::SceneObject* o, engine::Vector3) { calls.push_back("release:" + o->name()); }
    } log;
    // The listeners are registered on the class, not on the component, and point at a local
    // variable.
    KvClickToHold::AddOnSelection({&log, &Log::Selected});
    KvClickToHold::AddOnUpdate({&log, &Log::Updated});
    KvClickToHold::AddOnRelease({&log, &Log::Released});
    engine::test::PointerDown(sandbox, ScreenOf(left));
    EXPECT_FALSE(engine::Cursor::visible());
    engine::test::PointerMove(sandbox, ScreenOf(left) + Vector2{10, 0});
    engine::test::PointerUp(sandbox, ScreenOf(left));
    EXPECT_TRUE(engine::Cursor::visible());
    // Must happen before log goes out of scope, or the static events would keep pointers to a dead
    // object. A listener is found again by giving the same object and method.
    KvClickToHold::RemoveOnSelection({&log, &Log::Selected});
    KvClickToHold::RemoveOnUpdate({&log, &Log::Updated});
    KvClickToHold::RemoveOnRelease({&log, &Log::Released});
    // Down, move and up give one selection, two updates and one release; no update follows the
    // release.
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"select:Left", "update:Left", "update:Left", "release:Left"}));
}

TEST(KvScreenResolutionHandlerTest, ScalersFollowHeightOnWideScreensAndWidthOnTallOnes) {
    struct Case {
        int w, h;
        float match;
    };
    // The limit is a width to height ratio of 0.5. 1080 by 1920 is 0.5625 and matches height (1),
    // 1080 by 2400 is 0.45 and matches width (0), and 1080 by 2160 is exactly 0.5 and still
    // matches height.
    for (Case c : {Case{1080, 1920, 1.0f}, Case{1080, 2400, 0.0f}, Case{1080, 2160, 1.0f}}) {
        engine::test::Sandbox sandbox;
        engine::Screen::SetResolution(c.w, c.h);
        auto* scaler = sandbox.CreateWith<engine::CanvasScaler>("Canvas");
        // Starts halfway between the two outcomes, so either result proves that the handler wrote
        // the value.
        scaler->matchWidthOrHeight = 0.5f;
        auto* handler = sandbox.CreateWith<KvScreenResolutionHandler>("Resolution");
        sandbox.Step();
        EXPECT_FLOAT_EQ(handler->referenceAspectRatio, 0.5f);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << "x" << c.h;
    }
}

TEST(KvTouchDeltaHandlerTest, PlayButtonStartMeasuresFromTheLastStoredStart) {
    engine::test::Sandbox sandbox;
    engine::Screen::SetResolution(800, 600);
    auto* handler = sandbox.CreateWith<KvTouchDeltaHandler>("Touch");
    std::vector<Vector2> deltas;
    struct Sink {
        std::vector<Vector2>* out;
        void Hear(Vector2 d) { out->push_back(d); }
    } sink{&deltas};
    KvTouchDeltaHandler::TouchDeltaEvent.AddListener({&sink, &Sink::Hear});
    // The pointer moves while the handler is not yet working, so the stored start stays at zero
    // and the first delta is the whole 100.
    engine::test::PointerMove(sandbox, {100, 50});
    KvTouchDeltaHandler::_canWork = true;
    sandbox.Step();
    engine::test::PointerMove(sandbox, {130, 50});
    // The flag is static and would stay on for later tests, and the listener points at a local, so
    // both are undone before the checks can leave the test early.
    KvTouchDeltaHandler::_canWork = false;
    KvTouchDeltaHandler::TouchDeltaEvent.RemoveListener({&sink, &Sink::Hear});
    ASSERT_GE(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0].x, 100.0f) << "from the stored start, zero at first";
    // 130 minus the 100 stored by the frame before: the start follows the pointer, and each delta
    // covers the latest move instead of the whole path.
    EXPECT_FLOAT_EQ(deltas.back().x, 30.0f);
    EXPECT_FLOAT_EQ(handler->startPosition.x, 130.0f);
}

TEST(KvBillboardTest, FrontFacesTheCamera) {
    engine::test::Sandbox sandbox;
    engine::SceneObject* cam = sandbox.Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    auto* board = sandbox.CreateWith<KvBillboard>("Board");
    // Straight ahead of the camera at the origin, so facing it means turning about fully, and a
    // single step has to be enough.
    board->transform()->SetPosition({0, 0, 5});
    sandbox.Step();
    // The camera looks down +Z, so the board's forward points back along -Z... toward the camera.
    EXPECT_NEAR(board->transform()->forward().z, -1.0f, 1e-4f);
}

}  // namespace
