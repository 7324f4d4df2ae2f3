#pragma once
// Keys, mouse and touch as the game reads them during a frame. The mouse is touch 0 (left
// button as the finger); Escape is the back key. Events from the window or from scripted
// input are queued and become this frame's state in the frame's input step, so "down" and
// "up" last exactly one frame. Main thread only.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // For a layer above the game (the phone's ad screen): true when the key went down in this
    // frame, and from then on this frame reads it as not gone down, so nothing below sees it.
    static bool TakeKeyDown(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom left; z is 0.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    // "Horizontal", "Vertical" (arrows and WASD, smoothed), "Mouse X", "Mouse Y" (mouse
    // movement this frame). Unknown names log an error and read 0.
    static float GetAxis(std::string_view name);
    // The same without smoothing: -1, 0 or 1 for the key axes.
    static float GetAxisRaw(std::string_view name);

    // Event feed, applied in the next input step.
    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    static void QueueMouseMove(Vector2 position);
    static void QueueScroll(Vector2 delta);
};

} // namespace engine
