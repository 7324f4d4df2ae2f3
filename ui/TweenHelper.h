#pragma once
// Ready-made tween presets: a typewriter text, a silent delay, a sprite that pops in and
// out, a scale pulse, a wobble, a button press and a scale shake. Every tween is bound to
// the object it changes and dies silently with it.
#include <string_view>

#include "engine/anim/Tween.h"
#include "framework/Run.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
} // namespace engine

namespace QX {

class TweenHelper {
public:
    // Empties the label and shows the text a character more at a time, length × speed
    // seconds in all; none for a missing label or an empty text.
    static engine::Tween DoText(engine::Text* label, std::string_view context, float speed);
    // Changes nothing for the duration; the caller attaches its completion.
    static engine::Tween DoDelay(float duration);
    // Grows the image to full size, shrinks it away 2 s later, then calls back with bWin.
    // Returns the growing tween; none without an image.
    static engine::Tween DoSpriteScale(engine::Image* image, Run<bool> callback, bool bWin);
    // Out to dstValue and back in duration, loop times (-1: endlessly).
    static engine::Sequence DoScale(engine::Transform& target, float dstValue, float duration, int loop);
    // Kills the given sequence and starts an endless wobble about z.
    static engine::Sequence RotateAnim(engine::GameObject& obj, engine::Sequence tweener);
    // Adds a press (down to 0.9 and back) to the given sequence, which runs once.
    static void ScaleButtonAnim(engine::GameObject& obj, engine::Sequence tweener);
    // Kills the given sequence and starts an endless swell to 1.3 and back.
    static engine::Sequence ScaleShakeAnim(engine::GameObject& obj, engine::Sequence tweener);

    // A sequence that runs its steps at their own pace (no ease over the whole).
    static engine::Sequence NewSequence();
    // The tween started after a wait, as a sequence of the wait and the tween; the tween's
    // own delay is not used, since a delayed tween can stop a hair short of its end and
    // never complete.
    static engine::Tween AfterDelay(float delay, engine::Tween tween);
};

} // namespace QX
