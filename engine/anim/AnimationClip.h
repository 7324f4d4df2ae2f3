#pragma once
// Keyframe clips: curves on the transform, on the colour of a Colored component and on the
// active state of objects below the animated one, with events that call a method by name
// on the animated object's components. Authored as JSON:
//
//   {"name": "Close", "length": 0.33, "loop": false,
//    "curves": [{"path": "Bg", "property": "color.a", "keys": [[0, 1], [0.33, 0]]},
//               {"path": "", "property": "localScale.x", "keys": [[0, 1], [0.33, 0.5]]}],
//    "events": [{"time": 0.33, "function": "CloseWeapon"}]}
//
// Properties: localPosition.x/y/z, localScale.x/y/z, localEulerAngles.x/y/z,
// color.r/g/b/a, active. Values are linear between keys and held before the first and after
// the last; "active" switches at each key (true when the value is at least 0.5).
#include "engine/core/GameObject.h"
#include "engine/types/FieldCodec.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    explicit AnimationCurve(std::vector<Keyframe> keys); // sorted by time here
    float Evaluate(float time) const;
    // The value of the last key at or before `time` (the first key's before it).
    float Step(float time) const;
    float duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
};

enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
    Active,
};

struct ClipCurve {
    std::string path; // below the animated object; "" is the object itself
    ClipProperty property;
    AnimationCurve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
    Json parameter; // null: the method takes none
};

class AnimationClip {
public:
    // Null, with the reason in `error`, when the JSON is not a valid clip.
    static std::shared_ptr<const AnimationClip> Parse(const Json& json, std::string& error);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }
    const Json& source() const { return source_; }

    // Puts the objects under `root` in the pose at `time` seconds. Missing objects and
    // objects without a colour are skipped.
    void Sample(GameObject& root, float time) const;
    // Calls the events in (from, to], or [from, to] when `includeFrom` is set, in time order.
    void FireEvents(GameObject& root, float from, float to, bool includeFrom) const;

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_; // by time
    Json source_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

// Calls `function` on every component of `object` whose class has it; logs an error when
// none has.
void SendAnimationEvent(GameObject& object, const AnimationEvent& event);

// A clip as a field of a component: the clip's JSON object.
template <>
struct FieldCodec<ClipPtr> {
    static Json ToJson(const ClipPtr& clip, const ReferenceContext&) { return clip ? clip->source() : Json(); }
    static bool FromJson(const Json& json, ClipPtr& clip, const ReferenceContext&, std::string& error) {
        if (json.is_null()) {
            clip.reset();
            return true;
        }
        clip = AnimationClip::Parse(json, error);
        return clip != nullptr;
    }
};

} // namespace engine
