/*
 * Hand-built SDL events go into a DesktopInput, and the tests then read the result through the
 * engine's Input, Screen and Cursor. Handle receives an event directly, without SDL's queue; Frame
 * then polls the input and steps the sandbox, which brings the fed state to where the game reads
 * it. Pausing, quitting and full-screen are checked straight after Handle, with no frame between.
 * Each test gets its own hidden window, input and engine, and is skipped where no window can be
 * opened.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/gl/OverlayLayout.h"
#include "engine/sdk/SdkModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/Sandbox.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// Runs during static initialisation, before a test opens a window, because SDL reads the driver
// name when its video part starts. The zero as last argument keeps a value already in the
// environment, so a caller can still choose another driver. In that case setenv also returns 0,
// and the chain goes on to the next variable.
const bool kOffscreen = [] {
    return setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0 && setenv("LP_NUM_THREADS", "0", 0) == 0 &&
           setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;
}();

// Keeps the argument of each OnPause call in order, so a test can compare the whole sequence and
// notice a doubled or missing call, not just the last state.
class PauseProbe : public Behaviour {
public:
    std::vector<bool> pauses;
    void OnPause(bool paused) override { pauses.push_back(paused); }
    static void Reflect(TypeBuilder<PauseProbe>&) {}
};

// SDL events, as the window would send them, through the desktop input into a sandbox engine.
class DesktopInputTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    // Opens the window first, since the input is built from it and from the sandbox's engine.
    void SetUp() override {
        (void)kOffscreen;
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // driver allocations kept until unload; not ours
#endif
        std::string error;
        window = DesktopWindow::Open(
            {.title = "test", .width = kWidth, .height = kHeight, .hidden = true, .vsync = false}, error);
        // The skip returns from SetUp with input still null. GoogleTest then leaves out the test
        // body but still calls TearDown, where resetting the empty pointers does nothing.
        if (!window) GTEST_SKIP() << "no window: " << error;
        input = std::make_unique<DesktopInput>(sandbox.engine(), *window);
    }
    // The input goes before the window it was built on. Leak checking comes back on last, so that
    // what is allocated while closing is ignored too; the call pairs with the disable in SetUp.
    void TearDown() override {
        input.reset();
        window.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    // SDL reports a key held down as further SDL_KEYDOWN events with repeat set, so a repeat
    // differs from a first press in that field alone.
    void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        input->Handle(e);
    }
    // Takes window coordinates counted from the top-left corner, as SDL sends them, not drawable
    // pixels. Tests that start from a pixel position have to convert it first.
    void Click(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        input->Handle(e);
    }
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        input->Handle(e);
    }
    // Poll comes before the step so that the step already runs with the events handled so far. One
    // call is one engine frame, which is what the down and up edges are measured in.
    void Frame() {
        input->Poll(test::Sandbox::kFrame);
        sandbox.Step();
    }

    // Declared first and so destroyed last: the engine outlives the input that was built with it.
    test::Sandbox sandbox;
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<DesktopInput> input;
};

}  // namespace

HC_REGISTER_TYPE(PauseProbe, Behaviour)

TEST_F(DesktopInputTest, KeysArriveByTheirLowerCaseNames) {
    const struct {
        SDL_Keycode key;
        const char* name;
    } keys[] = {{SDLK_w, "w"},           {SDLK_SPACE, "space"}, {SDLK_LSHIFT, "left shift"},
                {SDLK_ESCAPE, "escape"}, {SDLK_e, "e"},         {SDLK_q, "q"},
                {SDLK_f, "f"},           {SDLK_UP, "up"}};
    // Each key is pressed, repeated and released with a frame after each event. The frame between
    // them lets the press edge end before the repeat is checked.
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(DesktopInput::KeyName(k.key), k.name);
        Key(k.key, true);
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(k.name));
        // The repeat must leave the key held without raising a second down edge, or holding a key
        // would act like tapping it.
        Key(k.key, true, /*repeat=*/true);
        Frame();
        EXPECT_TRUE(Input::GetKey(k.name));
        EXPECT_FALSE(Input::GetKeyDown(k.name)) << "a key repeat is no new press";
        Key(k.key, false);
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(k.name));
    }
    // The loop let go of this key in its first pass, so this is a fresh press and the axis value
    // can come from it alone.
    Key(SDLK_w, true);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f) << "bindings read the fed keys";
}

TEST_F(DesktopInputTest, MouseIsInPixelsFromTheBottomLeftWithDeltasUpPositive) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // SDL counts y downwards from the top, for the position as well as for the relative motion;
    // the engine side is expected to count upwards.
    e.motion.x = 10;
    e.motion.y = 20;
    e.motion.xrel = 5;
    e.motion.yrel = 3;
    input->Handle(e);
    Click(10, 20, true);
    Frame();
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    EXPECT_EQ(Screen::width(), w);
    EXPECT_EQ(Screen::height(), h);
    // Drawable pixels per window unit, which is more than 1 on a high-density display. With a
    // 320x200 drawable both are 1, so the event at (10, 20) must read as (10, 180) and its motion
    // (5, 3) as (5, -3). With a 640x400 drawable the same event gives (20, 360) and (10, -6).
    float sx = static_cast<float>(w) / kWidth, sy = static_cast<float>(h) / kHeight;
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 10 * sx);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, static_cast<float>(h) - 20 * sy);
    EXPECT_FLOAT_EQ(Input::mouseDelta().x, 5 * sx);
    EXPECT_FLOAT_EQ(Input::mouseDelta().y, -3 * sy);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetButton("Attack"));
    // The left button's release and the right button's press share one frame, so the two buttons
    // have to be tracked apart. Left is index 0 for the game and right is index 1.
    Click(10, 20, false);
    Click(10, 20, true, SDL_BUTTON_RIGHT);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(DesktopInputTest, FocusPausesAndReleasesHeldInputQuitEndsTheGame) {
    auto* probe = sandbox.CreateWith<PauseProbe>("Probe");
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(probe->pauses.empty()) << "the first focus at start is no resume";
    Key(SDLK_w, true);
    Frame();
    // Sent twice on purpose: the second loss must not add another pause, which the exact sequence
    // compared below would show.
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(Input::GetKey("w")) << "a key held while focus left never sees its release";
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // No frame runs between the focus gain and this check, so the resume has to be delivered while
    // the event is handled. The quit request below is read straight after Handle in the same way.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sandbox.engine().quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input->Handle(quit);
    EXPECT_TRUE(sandbox.engine().quitRequested());
}

TEST_F(DesktopInputTest, LockedCursorCapturesEscapeReleasesAClickTakesItBack) {
    Frame();
    EXPECT_FALSE(input->captured()) << "the game has not asked for the mouse";
    // Sets only what the game wants; the mouse is expected to be captured once the next frame has
    // run.
    Cursor::SetLockState(CursorLockMode::Locked);
    Frame();
    EXPECT_TRUE(input->captured());
    // Escape gives the mouse up while the lock state stays Locked. That is why the click further
    // down can capture it again without a new request from the game.
    Key(SDLK_ESCAPE, true);
    Frame();
    EXPECT_FALSE(input->captured());
    EXPECT_TRUE(Input::GetKeyDown("escape")) << "the game sees Escape too";
    Click(50, 50, true);
    Frame();
    EXPECT_TRUE(input->captured());
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the click that takes the mouse back is not the game's";
    Cursor::SetLockState(CursorLockMode::None);
    Frame();
    EXPECT_FALSE(input->captured());
}

TEST_F(DesktopInputTest, AdCloseButtonIsPressedAndOtherClicksDoNotReachTheGame) {
    // Initialise, load and show must follow in this order, and each result arrives only after some
    // steps. The asserts end the test when a stage does not complete, since the later ones build
    // on it.
    SdkModule& sdk = SdkModule::Get();
    bool ready = false;
    sdk.Mediation().OnInitialized.Add([&](const sdk::MediationInitStatus&) { ready = true; });
    sdk.Mediation().Initialize(sdk.Context().Settings().mediation.sdkKey);
    ASSERT_TRUE(sandbox.StepUntil([&] { return ready; }, 600));
    const std::string unit = sdk.Context().Settings().mediation.adUnits.at("interstitial");
    sdk.Mediation().Load(sdk::AdFormat::Interstitial, unit);
    ASSERT_TRUE(
        sandbox.StepUntil([&] { return sdk.Mediation().IsReady(sdk::AdFormat::Interstitial, unit); }, 600));
    sdk.Mediation().Show(sdk::AdFormat::Interstitial, unit);
    ASSERT_TRUE(sandbox.StepUntil([&] { return sdk.ShowingFullScreenAd().has_value(); }, 60));

    // The middle of the window lies on the advertisement but away from its close button, so the
    // click must neither reach the game nor close anything.
    Click(kWidth / 2, kHeight / 2, true);
    Frame();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the advertisement covers the game";
    Click(kWidth / 2, kHeight / 2, false);
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    // The button's rectangle is in drawable pixels with y from the bottom, while Click wants
    // window units from the top, so its centre is scaled and flipped. For a 320x200 drawable and a
    // rectangle at (280, 160) of 30x30, x is 280 + 15 = 295 and y is 200 - 160 - 15 = 25.
    Rect close = gl::AdCloseButtonRect(w, h);
    int x = static_cast<int>((close.x + close.width * 0.5f) * kWidth / static_cast<float>(w));
    int y = static_cast<int>((static_cast<float>(h) - close.y - close.height * 0.5f) * kHeight /
                             static_cast<float>(h));
    Click(x, y, true);
    EXPECT_TRUE(sandbox.StepUntil([&] { return !sdk.ShowingFullScreenAd().has_value(); }, 10));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(DesktopInputTest, GameControllerSticksAndButtonsDriveTheJoystickNames) {
    // The hidden test window never has focus, and SDL drops controller input of unfocused windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    // A negative index means that SDL could not attach the virtual device, so the test is skipped
    // rather than failed.
    if (index < 0) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    Frame();  // the device-added event opens it as a controller
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // SDL's stick axes grow downwards, so the lowest value is full up and must come out as +1 on
    // the Vertical axis.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_RIGHTX, -32768);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
    // Values set on a virtual joystick take effect only with the next joystick update, so this has
    // to come after the setters and before the frame that reads them.
    SDL_JoystickUpdate();
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f) << "stick up is forward";
    EXPECT_LT(Input::GetAxis("Mouse X"), 0.0f) << "the right stick looks left";
    // The right stick's vertical axis was never moved, so looking left must not leak into looking
    // up or down.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    EXPECT_TRUE(Input::GetButtonDown("Jump"));
    EXPECT_TRUE(Input::GetButton("Interact"));
    EXPECT_FALSE(Input::GetButton("Drop"));
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickUpdate();
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Jump"));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "the keyboard takes over again";
    // The handle is closed before its device is detached, and the device must go so that it is not
    // still attached for a later test in this process.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
}

TEST_F(DesktopInputTest, ResizingTheWindowLaysTheCanvasOutForItsNewSize) {
    // The shipped canvas scales from its reference resolution; a corner badge anchored top-right.
    sandbox.LoadSceneJson(R"({"objects": [{"template": "templates/ui/Canvas", "name": "Hud", "children": [
        {"name": "Badge", "transform": {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
         "pivot": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}}]}]})");
    auto* canvas = SceneObject::Find("Hud")->GetComponent<Canvas>();
    auto* scaler = SceneObject::Find("Hud")->GetComponent<CanvasScaler>();
    auto* badge = dynamic_cast<RectTransform*>(SceneObject::Find("Hud/Badge")->transform());
    ASSERT_TRUE(canvas && scaler && badge);
    // The first size keeps the 1.6 aspect ratio of the start size, the second changes it to 3, and
    // the last goes back to the start, so the layout must follow shrinking as well as growing.
    for (auto [w, h] : {std::pair{640, 400}, {900, 300}, {kWidth, kHeight}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        SDL_SetWindowSize(window->handle(), w, h);
        // Handed over directly, so the test does not depend on the driver queueing its own event
        // for the resize.
        Window(SDL_WINDOWEVENT_SIZE_CHANGED);
        Frame();
        int dw = 0, dh = 0;
        window->DrawableSize(dw, dh);
        ASSERT_EQ(dw, w) << "the driver resized the window";
        EXPECT_EQ(Screen::width(), w);
        EXPECT_EQ(Screen::height(), h);
        const Vector2 screen{static_cast<float>(w), static_cast<float>(h)};
        // The factor is the square root of both ratios multiplied. With a reference of 1280x800,
        // for example, 640x400 gives sqrt(0.5 * 0.5) = 0.5.
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), scaler->ComputeScaleFactor(screen));
        EXPECT_NEAR(
            canvas->scaleFactor(),
            std::sqrt(screen.x / scaler->referenceResolution.x * screen.y / scaler->referenceResolution.y),
            1e-4f)
            << "width and height weigh half each";
        // The badge's top-right corner is the window's.
        Vector3 corner = badge->GetWorldCorners()[2];
        // World units on the canvas are screen pixels from the bottom-left, so at 900x300 this
        // corner belongs at (900, 300). Half a pixel is allowed for rounding in the scale.
        EXPECT_NEAR(corner.x, screen.x, 0.5f);
        EXPECT_NEAR(corner.y, screen.y, 0.5f);
    }
}

TEST_F(DesktopInputTest, F11TogglesFullScreen) {
    const bool before = window->fullscreen();
    // Only the press may toggle. If the release did so too, the state would be back where it began
    // and the check below would take the driver for one without full-screen.
    Key(SDLK_F11, true);
    Key(SDLK_F11, false);
    if (window->fullscreen() == before)
        GTEST_SKIP() << "this video driver has no full-screen: " << SDL_GetError();
    Frame();
    int dw = 0, dh = 0;
    window->DrawableSize(dw, dh);
    EXPECT_EQ(Screen::width(), dw) << "the screen follows the new size";
    Key(SDLK_F11, true);
    EXPECT_EQ(window->fullscreen(), before) << "a second press goes back";
}
