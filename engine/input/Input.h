#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the player last drove the game with. Touch covers the on-screen stick and buttons; the HUD
// lays itself out for it unless keys and mouse are in use.
enum class InputSource { Touch = 0, KeyboardMouse = 1, Controller = 2 };

// Keyboard, pointer and the virtual joystick's named axes and buttons for the current frame.
// Key names are lower-case ("w", "space", "left shift", "escape"); mouse buttons are 0, 1, 2.
// A name nothing provides reads as 0 or not pressed.
class Input {
public:
    // Pixels, origin at the bottom-left corner of the screen.
    static Vector3 mousePosition();
    static Vector2 mouseDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();

    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);

    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis) { return GetAxis(axis); }
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);

    // Touch until a key, the mouse or a controller is used; follows each press or movement after that.
    static InputSource lastSource();

    // The on-screen joystick and buttons write here.
    static void SetVirtualAxis(std::string_view axis, float value);
    static void SetVirtualButton(std::string_view button, bool pressed);
};

// The drawable area in pixels.
struct Screen {
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi() { return 96.0f; }
};

}  // namespace engine
