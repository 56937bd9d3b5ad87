/*
 * Checks which input source the engine reports after different SDL events. Each test opens a
 * hidden window with a DesktopInput on it. Mouse and touch events are built by hand and passed
 * straight to Handle, while the controller test changes a virtual SDL joystick and lets Poll
 * collect the events. The result is read from Input::lastSource, which keeps the latest source
 * until another one is used.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/desktop/DesktopInput.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/input/Input.h"
#include "support/Sandbox.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// Runs during static initialization, before any test can start SDL, because the video driver is
// chosen from the environment at that point. The final 0 keeps values that are already set, so
// another driver can be picked from outside.
const bool kOffscreen = [] {
    return setenv("SDL_VIDEODRIVER", "offscreen", 0) == 0 && setenv("LP_NUM_THREADS", "0", 0) == 0 &&
           setenv("MESA_SHADER_CACHE_DISABLE", "true", 0) == 0;
}();

// Which source the desktop front end reports for each kind of SDL event, so the HUD can pick its layout.
class DesktopInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)kOffscreen;
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();  // driver allocations kept until unload; not ours
#endif
        std::string error;
        window = DesktopWindow::Open(
            {.title = "test", .width = 320, .height = 200, .hidden = true, .vsync = false}, error);
        // The skip returns from SetUp with `input` still null. TearDown runs all the same, which
        // also keeps the leak checker's disable and enable calls paired.
        if (!window) GTEST_SKIP() << "no window: " << error;
        input = std::make_unique<DesktopInput>(sandbox.engine(), *window);
    }
    void TearDown() override {
        // The input was built on the window, so it goes first.
        input.reset();
        window.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    // An SDL_TOUCH_MOUSEID in `which` marks a mouse event that SDL made from a touch; 0 stands for
    // an ordinary mouse here. The release reuses the same event, as changing the type leaves the
    // button fields as they were.
    void Press(Uint32 which) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = 10;
        e.button.y = 10;
        input->Handle(e);
        e.type = SDL_MOUSEBUTTONUP;
        input->Handle(e);
    }
    void Move(Uint32 which) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.xrel = 4;
        input->Handle(e);
    }

    test::Sandbox sandbox;
    std::unique_ptr<DesktopWindow> window;
    std::unique_ptr<DesktopInput> input;
};

}  // namespace

TEST_F(DesktopInputSourceTest, AWindowStartsOnKeysAndMouseAndFollowsTouchesAndClicks) {
    EXPECT_EQ(InputSource::KeyboardMouse, Input::lastSource());
    Press(SDL_TOUCH_MOUSEID);
    EXPECT_EQ(InputSource::Touch, Input::lastSource()) << "a finger on a touch screen";
    // Going back to the mouse between the touch cases means the drag below has to change the
    // source itself.
    Press(0);
    EXPECT_EQ(InputSource::KeyboardMouse, Input::lastSource());
    Move(SDL_TOUCH_MOUSEID);
    EXPECT_EQ(InputSource::Touch, Input::lastSource()) << "a finger dragging";
    Move(0);
    EXPECT_EQ(InputSource::KeyboardMouse, Input::lastSource());
}

TEST_F(DesktopInputSourceTest, AControllerButtonOrStickMakesTheControllerTheSource) {
    // The window is hidden and has no focus, and SDL drops joystick events in that state unless
    // this hint is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    input->Poll(test::Sandbox::kFrame);  // the device-added event opens it as a controller
    sandbox.Step();
    EXPECT_EQ(InputSource::KeyboardMouse, Input::lastSource()) << "a resting controller is not in use";

    // Setting the virtual button only stores the value; SDL_JoystickUpdate turns it into events,
    // and Poll then hands them to the input. Leaving out either step would leave the source
    // unchanged.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickUpdate();
    input->Poll(test::Sandbox::kFrame);
    EXPECT_EQ(InputSource::Controller, Input::lastSource());

    // The mouse click takes the source away from the controller, so the last check cannot pass on
    // the earlier button press. -32768 is the far end of the stick's axis, well beyond a resting
    // position.
    Press(0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickUpdate();
    input->Poll(test::Sandbox::kFrame);
    EXPECT_EQ(InputSource::Controller, Input::lastSource()) << "the stick pushed";
    // The test's own handle is closed before the virtual device behind it is detached.
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
}
