#pragma once
// The audio service: one background music track and any number of short sounds by clip
// name, each on a pooled unit with its own audio source on the service's object and its own
// resource loader for the clip (a bare name resolves through the bundle index); the end
// of a play is told by a real-time timer at the clip's length plus 0.2 s, also while the
// sound is switched off. The sound, music and haptic switches live in the preference store.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "framework/ObjectPool.h"
#include "framework/Run.h"
#include "framework/Singleton.h"
#include "resources/ResLoader.h"

namespace QX {

class AudioMgr : public TMonoSingleton<AudioMgr> {
public:
    static constexpr const char* SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr const char* MUSIC_STATE_RECORD_KEY = "music_state_key_1088";
    static constexpr const char* HAPTIC_STATE_RECORD_KEY = "haptic_state_key_1089";

    // One play channel: registered under a fresh id from SetAudio until it is released.
    class AudioUnit : public ICacheAble, public ICacheType, public std::enable_shared_from_this<AudioUnit> {
    public:
        static std::shared_ptr<AudioUnit> Allocate();
        static std::shared_ptr<AudioUnit> GetAudioUnitByID(int id);
        // The clip's length plus 0.2 s.
        static float GetAudioClipLength(const engine::AudioClip& clip) { return clip.length() + 0.2f; }

        void SetAudio(engine::GameObject& root, const std::string& name, bool loop, bool isEnable);
        void PlayShoot();
        void Stop() { Release(); }
        void Pause();
        void Resume();
        void Release();
        void SetVolume(float volume);
        void SetPitch(float pitch);
        void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
        void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }
        void SetCustomEventID(int id) { m_CustomEventID = id; }
        void SetUsedCache(bool used) { m_UsedCache = used; }

        int id() const { return m_ID; }
        const std::string& audioName() const { return m_Name; }
        engine::AudioSource* audioSource() const { return m_Source.get(); }
        int playCount() const { return m_PlayCount; }
        int customEventID() const { return m_CustomEventID; }
        bool usedCache() const { return m_UsedCache; }

        void OnCacheReset() override { CleanResources(); }
        // Back to the pool; a unit the pool refuses loses its audio source.
        void Recycle2Cache() override;

    private:
        void OnResLoadFinish(bool result, AbstractRes& res);
        void PlayAudioClip();
        void PostEndTimer(float delay, int repeat, void (AudioUnit::*tick)());
        void OnSoundPlayFinish();
        void OnResumeTimeTick();
        void CleanResources();

        static inline std::unordered_map<int, std::shared_ptr<AudioUnit>> s_AudioUnitMap;
        static inline int s_NextID = 0;

        int m_ID = -1;
        std::shared_ptr<ResLoader> m_Loader;
        // Set while the loader takes the clip: a clip that is already loaded reports at once,
        // and a failure then must not release the loader from inside its own call.
        bool m_IsAdding = false;
        bool m_FailedWhileAdding = false;
        engine::Ref<engine::AudioSource> m_Source;
        std::string m_Name;
        bool m_IsLoop = false;
        std::shared_ptr<const engine::AudioClip> m_AudioClip;
        int m_TimeItemID = -1;
        bool m_UsedCache = true;
        Run<int> m_OnFinishListener;
        Run<int> m_OnStopListener;
        bool m_IsPause = false;
        float m_LeftDelayTime = -1;
        int m_PlayCount = 0;
        int m_CustomEventID = -1;
    };

    // The music unit's id; the same name again keeps the track playing.
    int PlayBg(const std::string& name, bool loop, Run<int> callBack, int customEventID);
    // The new play's id, or -1 for an empty name, no free unit or a clip that failed to load.
    int PlaySound(const std::string& name, bool loop, Run<int> callBack, int customEventID);
    // One unit per name: a name already sounding is played once more over itself.
    int PlaySoundShoot(const std::string& name);
    // One unit per name: -1 while it sounds, unless replace stops the old play first.
    int PlaySoundSingleton(const std::string& name, bool replace);
    bool Pause(int id);
    bool Resume(int id);
    bool Stop(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Run<int> l);
    int GetBGID() const { return m_MainUnit ? m_MainUnit->id() : -1; }

    bool isSoundEnable() const { return m_IsSoundEnable; }
    void SetSoundEnable(bool value);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void SetMusicEnable(bool value);
    bool isHapticEnable() const { return m_IsHapticEnable; }
    void SetHapticEnable(bool value);
    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void SetMaxPlaySoundCount(int value);

    void OnSingletonInit() override;
    // Stop listener of the one-unit-per-name sounds.
    void OnSingleAudioFinish(int id);

private:
    // The second branch of PlaySoundShoot and PlaySoundSingleton.
    int PlayNamedSingleton(const std::string& name);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    std::shared_ptr<AudioUnit> m_MainUnit;
    std::unordered_map<std::string, std::shared_ptr<AudioUnit>> m_SingletonSoundMap;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
    bool m_IsHapticEnable = true;
};

template <>
struct TMonoSingletonAttribute<AudioMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/AudioMgr";
};

} // namespace QX
