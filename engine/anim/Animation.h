#pragma once
// The legacy clip player: named clips, one playing at a time, each with its own speed.
// Fields: "clips" (clip JSON objects, each with a "name"), "clip" (the default clip's name)
// and "playAutomatically" (play the default clip on enable).
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animation : public MonoBehaviour {
public:
    const std::vector<ClipPtr>& clips() const { return clips_; }
    void set_clips(std::vector<ClipPtr> clips);
    void AddClip(ClipPtr clip);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    const ClipPtr* FindClip(std::string_view name) const;

    // The default clip, by name.
    const std::string& clip() const { return clip_; }
    void set_clip(std::string clip) { clip_ = std::move(clip); }
    bool playAutomatically() const { return playAutomatically_; }
    void set_playAutomatically(bool play) { playAutomatically_ = play; }

    // Plays from the start, stopping any other clip; false (with a warning) for an unknown name.
    bool Play();
    bool Play(std::string_view name);
    // Stops where it is; the pose stays.
    void Stop();
    bool isPlaying() const { return player_.playing(); }
    bool IsPlaying(std::string_view name) const { return player_.playing() && playingName_ == name; }

    // Per clip; 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    float Speed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    // The playing clip's position; a clip that is not playing reads 0 and cannot be moved.
    float NormalizedTime(std::string_view name) const;
    void SetNormalizedTime(std::string_view name, float normalizedTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<ClipPtr> clips_;
    std::map<std::string, float, std::less<>> speeds_;
    std::string clip_;
    bool playAutomatically_ = true;
    ClipPlayer player_;
    std::string playingName_;
};

} // namespace engine
