/*
 * Turns clip JSON into time-sorted curves and events, then applies them to a tree of objects.
 * Parse builds the clip through ParseCurve and ParseEvent and gives up at the first error they
 * report. Sample evaluates the curves at one moment and writes the values through ApplyCurve,
 * holding Euler angles back until the end. FireEvents picks the events inside a span of time and
 * sends them by name. The clip keeps no playing position, so the caller passes the times and must
 * make its spans join up.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/Tweenable.h"
#include "engine/core/Log.h"
#include "engine/types/JsonFields.h"
#include "engine/types/SendMessage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time stay in authored order. Between the first and last key times
    // the later one then wins at that moment, which allows a sudden jump.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// Linear between the two keys around `time`. With keys [0, 1] and [2, 0], time 0.5 gives 1 + (0 -
// 1) * 0.5 / 2 = 0.75. An empty curve reads 0.
float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly inside the curve, so `next` is neither the first key
    // nor the end, and both neighbours exist.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

// With keys [0, 1] and [1, 0], time 0.9 still reads 1 and time 1 reads 0.
float AnimationCurve::Step(float time) const {
    if (keys_.empty()) return 0;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return next == keys_.begin() ? keys_.front().value : (next - 1)->value;
}

namespace {

constexpr std::array<std::pair<std::string_view, ClipProperty>, 14> kProperties = {{
    {"localPosition.x", ClipProperty::LocalPositionX},
    {"localPosition.y", ClipProperty::LocalPositionY},
    {"localPosition.z", ClipProperty::LocalPositionZ},
    {"localScale.x", ClipProperty::LocalScaleX},
    {"localScale.y", ClipProperty::LocalScaleY},
    {"localScale.z", ClipProperty::LocalScaleZ},
    {"localEulerAngles.x", ClipProperty::LocalEulerX},
    {"localEulerAngles.y", ClipProperty::LocalEulerY},
    {"localEulerAngles.z", ClipProperty::LocalEulerZ},
    {"color.r", ClipProperty::ColorR},
    {"color.g", ClipProperty::ColorG},
    {"color.b", ClipProperty::ColorB},
    {"color.a", ClipProperty::ColorA},
    {"active", ClipProperty::Active},
}};

// Appends to `keys` in authored order; AnimationCurve sorts them. A boolean value becomes 1 or 0,
// so "active" keys can be written as true and false.
bool ParseKeys(const Json& json, std::vector<Keyframe>& keys, std::string& error) {
    if (!json.is_array() || json.empty()) {
        error = "\"keys\" must be a non-empty array of [time, value]";
        return false;
    }
    for (const Json& key : json) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !(key[1].is_number() || key[1].is_boolean())) {
            error = "a key is not [time, value]: " + key.dump();
            return false;
        }
        float value = key[1].is_boolean() ? (key[1].get<bool>() ? 1.f : 0.f) : key[1].get<float>();
        keys.push_back({key[0].get<float>(), value});
    }
    return true;
}

// Adds to `curves` only once the property and the keys have passed. Missing "keys" arrive in
// ParseKeys as null and are refused there.
bool ParseCurve(const Json& json, const JsonFields& fields, std::vector<ClipCurve>& curves, std::string& error) {
    if (!json.is_object() || !json.contains("property") || !json["property"].is_string()) {
        error = "a curve needs a \"property\"";
        return false;
    }
    std::string property = json["property"].get<std::string>();
    auto found = std::find_if(kProperties.begin(), kProperties.end(),
                              [&](const auto& entry) { return entry.first == property; });
    if (found == kProperties.end()) {
        error = "unknown curve property \"" + property + "\"";
        return false;
    }
    std::string path = fields.Get(json, "path", "");
    std::vector<Keyframe> keys;
    if (!ParseKeys(json.value("keys", Json()), keys, error)) return false;
    curves.push_back({std::move(path), found->second, AnimationCurve(std::move(keys))});
    return true;
}

// A missing "time" reads as null, which is not a number, so it fails the same check as a wrong
// type. A missing "parameter" stays null.
bool ParseEvent(const Json& json, std::vector<AnimationEvent>& events, std::string& error) {
    if (!json.is_object() || !json.contains("function") || !json["function"].is_string() ||
        !json.value("time", Json()).is_number()) {
        error = "an event needs a \"time\" and a \"function\"";
        return false;
    }
    events.push_back({json["time"].get<float>(), json["function"].get<std::string>(), json.value("parameter", Json())});
    return true;
}

// Euler curves of one object are applied together, so that the angles not animated keep
// the values they had.
struct EulerPose {
    Transform* transform;
    Vector3 angles;
};

void ApplyCurve(GameObject& object, const ClipCurve& curve, float time, std::vector<EulerPose>& eulers) {
    Transform& t = object.transform();
    const float value = curve.curve.Evaluate(time);
    // Relies on the order of ClipProperty: each vector property starts at a multiple of 3.
    // LocalScaleY is 4, and 4 % 3 = 1, the y axis. A new entry put before the colours would break
    // this and the channel index below.
    const int axis = static_cast<int>(curve.property) % 3; // x, y, z of the vector properties
    auto withAxis = [&](Vector3 v) {
        v[axis] = value;
        return v;
    };
    switch (curve.property) {
    case ClipProperty::LocalPositionX:
    case ClipProperty::LocalPositionY:
    case ClipProperty::LocalPositionZ: t.set_localPosition(withAxis(t.localPosition())); return;
    case ClipProperty::LocalScaleX:
    case ClipProperty::LocalScaleY:
    case ClipProperty::LocalScaleZ: t.set_localScale(withAxis(t.localScale())); return;
    case ClipProperty::LocalEulerX:
    case ClipProperty::LocalEulerY:
    case ClipProperty::LocalEulerZ: {
        auto pose = std::find_if(eulers.begin(), eulers.end(), [&](const EulerPose& p) { return p.transform == &t; });
        // The first Euler curve of an object starts from its current angles; later ones change the
        // same entry, so no curve reads back angles half updated.
        if (pose == eulers.end()) pose = eulers.insert(eulers.end(), {&t, t.localEulerAngles()});
        pose->angles[axis] = value;
        return;
    }
    case ClipProperty::ColorR:
    case ClipProperty::ColorG:
    case ClipProperty::ColorB:
    case ClipProperty::ColorA: {
        auto* colored = object.GetComponent<Colored>();
        if (!colored) return;
        Color c = colored->color();
        // ColorR is 9 in the enum, so ColorA, 12, selects channels[3], the alpha.
        float* channels[] = {&c.r, &c.g, &c.b, &c.a};
        *channels[static_cast<int>(curve.property) - 9] = value;
        colored->set_color(c);
        return;
    }
    // Uses Step, since interpolated values would switch the object halfway between two keys
    // instead of at the key.
    case ClipProperty::Active: object.SetActive(curve.curve.Step(time) >= 0.5f); return;
    }
}

} // namespace

// The clip is built in full before it is returned as const; a failure at any check drops the
// partly filled one.
std::shared_ptr<const AnimationClip> AnimationClip::Parse(const Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "a clip must be a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->source_ = json;
    // The name is read first because the label for the later field reads contains it.
    clip->name_ = JsonFields("An animation clip").Get(json, "name", "");
    const JsonFields fields("The animation clip \"" + clip->name_ + "\"");
    clip->loop_ = fields.Get(json, "loop", false);
    for (const Json& curve : json.value("curves", Json::array())) {
        if (!ParseCurve(curve, fields, clip->curves_, error)) return nullptr;
    }
    for (const Json& event : json.value("events", Json::array())) {
        if (!ParseEvent(event, clip->events_, error)) return nullptr;
    }
    // Events at the same time keep their authored order. FireEvents and the length computed below
    // rely on this sorting.
    std::stable_sort(clip->events_.begin(), clip->events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Without a length, the clip lasts until its last key or event.
    float last = 0;
    for (const ClipCurve& curve : clip->curves_) last = std::max(last, curve.curve.duration());
    if (!clip->events_.empty()) last = std::max(last, clip->events_.back().time);
    // An explicit null counts as no length. With a last key at 0.33 and an event at 0.5, the
    // length is then 0.5. A given length may be shorter than that, and ClipPlayer stops or wraps
    // there.
    const Json length = json.value("length", Json());
    if (!length.is_null() && (!length.is_number() || length.get<float>() < 0)) {
        error = "\"length\" must be a number of seconds";
        return nullptr;
    }
    clip->length_ = length.is_null() ? last : length.get<float>();
    return clip;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    std::vector<EulerPose> eulers;
    for (const ClipCurve& curve : curves_) {
        Transform* target = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
        if (target) ApplyCurve(target->gameObject(), curve, time, eulers);
    }
    // Written after the loop so that each object gets its angles in one call, with all its Euler
    // curves included.
    for (const EulerPose& pose : eulers) pose.transform->set_localEulerAngles(pose.angles);
}

// Leaving out `from` keeps joined spans from firing an event twice: one at 0.1 belongs to (0, 0.1]
// and not to (0.1, 0.2]. `includeFrom` is for a start that no earlier span covered.
void AnimationClip::FireEvents(GameObject& root, float from, float to, bool includeFrom) const {
    // A handle can still be looked up after the object is gone, while the `root` reference could
    // no longer be used.
    Handle alive = root.handle();
    for (const AnimationEvent& event : events_) {
        bool after = includeFrom ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        // A receiver may destroy the object at once; its later events then have no one to go to.
        if (!Object::FromHandle(alive)) return;
        SendAnimationEvent(root, event);
    }
}

void SendAnimationEvent(GameObject& object, const AnimationEvent& event) {
    if (SendMessage(object, event.function, event.parameter) == 0) {
        EngineLog::Error("AnimationEvent '" + event.function + "' has no receiver on '" + object.name() + "'");
    }
}

} // namespace engine
