/*
 * Plays music and sounds through units that each pair an audio source with a loader and an end
 * timer. SetAudio registers a unit under a new id and loads its clip, OnResLoadFinish starts
 * playback and the timer, and the timer's tick reports the end and releases a unit that does not
 * loop. Each release passes through CleanResources, which tells the stop listener, drops the id
 * and empties the unit for its next use. The manager addresses units by id and keeps one unit
 * apart for music.
 */
#include "framework/AudioMgr.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "framework/EventSystem.h"
#include "framework/Log.h"
#include "framework/TimeItem.h"
#include "framework/Timer.h"

namespace QX {

using Unit = AudioMgr::AudioUnit;

std::shared_ptr<Unit> Unit::Allocate() { return ObjectPool<AudioUnit>::S().Allocate(); }

std::shared_ptr<Unit> Unit::GetAudioUnitByID(int id) {
    auto found = s_AudioUnitMap.find(id);
    return found == s_AudioUnitMap.end() ? nullptr : found->second;
}

void Unit::SetAudio(engine::GameObject& root, const std::string& name, bool loop, bool isEnable) {
    // The name already held leaves the running play, its id and its loop setting untouched.
    if (name.empty() || name == m_Name) return;
    // The source is made once and stays with the unit across plays, so the switch is applied here
    // only at creation; SetSoundEnable and SetMusicEnable keep existing sources in step.
    if (!m_Source) {
        engine::AudioSource* source = root.AddComponent<engine::AudioSource>();
        source->set_playOnAwake(false);
        if (!isEnable) source->set_enabled(false);
        m_Source = source;
    }
    // The old loader goes back only after the new one holds its clip, so a clip shared by
    // both is never unloaded in between.
    std::shared_ptr<ResLoader> previous = std::move(m_Loader);
    // Ends the previous play under its old id. It also clears both listeners and the event id, so
    // callers must set those after SetAudio.
    CleanResources();
    m_ID = ++s_NextID;
    s_AudioUnitMap[m_ID] = shared_from_this();
    m_Loader = ResLoader::Allocate("AudioUnit");
    m_Name = name;
    m_IsLoop = loop;
    // The load callback holds the unit weakly, so a pending load does not keep it alive.
    std::weak_ptr<AudioUnit> weak = weak_from_this();
    m_IsAdding = true;
    m_FailedWhileAdding = false;
    const bool added = m_Loader->Add2Load(name, ResListener{this, [weak](bool result, AbstractRes& res) {
                                                                if (auto unit = weak.lock())
                                                                    unit->OnResLoadFinish(result, res);
                                                            }});
    m_IsAdding = false;
    if (previous) previous->Recycle2Cache();
    // A name no kind accepts would never report; the unit is let go rather than kept idle.
    if (!added || m_FailedWhileAdding) {
        // Resets the id to -1, which is how PlaySound learns that nothing will play.
        Release();
        return;
    }
    m_Loader->LoadAsync();
}

void Unit::OnResLoadFinish(bool result, AbstractRes& res) {
    // The pointer form of any_cast gives null for an asset of another type instead of throwing.
    const auto* clip = result ? std::any_cast<std::shared_ptr<engine::AudioClip>>(&res.asset()) : nullptr;
    if (result && !(clip && *clip)) Log::e("Asset Is Invalid AudioClip:" + m_Name);
    if (!(clip && *clip)) {
        // Inside Add2Load the failure is only noted, and SetAudio releases the unit once that call
        // has returned.
        if (m_IsAdding) m_FailedWhileAdding = true;
        else Release();
        return;
    }
    m_AudioClip = *clip;
    PlayAudioClip();
}

void Unit::PlayAudioClip() {
    if (!m_Source || !m_AudioClip) {
        Release();
        return;
    }
    m_Source->set_clip(m_AudioClip);
    m_Source->set_loop(m_IsLoop);
    // Posted even when the source is disabled, so a muted sound still ends on time. A 1.5 s clip
    // ticks after 1.7 s.
    PostEndTimer(GetAudioClipLength(*m_AudioClip), m_IsLoop ? -1 : 1, &AudioUnit::OnSoundPlayFinish);
    if (m_Source->enabled()) m_Source->Play();
}

// Overwrites the stored timer id without cancelling the timer behind it, so a caller with one
// still pending must cancel it first.
void Unit::PostEndTimer(float delay, int repeat, void (AudioUnit::*tick)()) {
    Timer* timer = Timer::S();
    if (!timer) {
        m_TimeItemID = -1;
        return;
    }
    std::weak_ptr<AudioUnit> weak = weak_from_this();
    m_TimeItemID = timer->Post2Really(Run<int>([weak, tick](int) {
                                          if (auto unit = weak.lock()) ((*unit).*tick)();
                                      }),
                                      delay, repeat);
}

void Unit::OnSoundPlayFinish() {
    // The listener or the event may stop this unit or give it another clip. Either changes m_ID,
    // and the comparisons below then keep the old play's ending from touching the new one.
    const int id = m_ID;
    ++m_PlayCount;
    if (m_OnFinishListener) m_OnFinishListener(id);
    if (m_ID != id) return;
    if (m_CustomEventID > 0) EventSystem::S().Send(m_CustomEventID, ObjectArray{shared_from_this()});
    if (m_ID != id) return;
    if (!m_IsLoop) Release();
}

void Unit::PlayShoot() {
    if (!m_AudioClip) return;
    // The end is counted from the latest shot: a 1 s clip shot at 0 and again at 0.5 s ends at 1.7
    // s, not 1.2 s.
    if (m_TimeItemID >= 0) Timer::Cancel(m_TimeItemID);
    PostEndTimer(GetAudioClipLength(*m_AudioClip), m_IsLoop ? -1 : 1, &AudioUnit::OnSoundPlayFinish);
    if (m_Source && m_Source->enabled()) m_Source->PlayOneShot(m_AudioClip);
}

void Unit::Pause() {
    if (m_IsPause) return;
    m_LeftDelayTime = -1;
    if (TimeItem* item = TimeItem::GetTimeItemByID(m_TimeItemID)) {
        // Keeps the time still to run: a timer due at 12 and paused at 10.5 leaves 1.5 s. With no
        // pending timer the value stays -1 and Resume posts none.
        if (Timer* timer = Timer::S()) m_LeftDelayTime = item->sortScore() - timer->currentUnScaleTime();
        Timer::Cancel(m_TimeItemID);
        m_TimeItemID = -1;
    }
    m_IsPause = true;
    if (m_Source && m_Source->enabled()) m_Source->Pause();
}

void Unit::Resume() {
    if (!m_IsPause) return;
    // The remainder runs as a single tick even for a loop, because it is shorter than a full
    // round.
    if (m_LeftDelayTime >= 0) PostEndTimer(m_LeftDelayTime, 1, &AudioUnit::OnResumeTimeTick);
    m_IsPause = false;
    if (m_Source && m_Source->enabled()) m_Source->UnPause();
}

void Unit::OnResumeTimeTick() {
    const int id = m_ID;
    OnSoundPlayFinish();
    // Puts a loop back on its full interval: a 2 s clip resumed with 0.7 s left ticks after 0.7 s,
    // then at 2.2 s steps. The id check skips this if a listener stopped or changed the play.
    if (m_IsLoop && m_ID == id && m_AudioClip)
        PostEndTimer(GetAudioClipLength(*m_AudioClip), -1, &AudioUnit::OnSoundPlayFinish);
}

void Unit::Release() {
    CleanResources();
    // The music unit has this flag off, so stopping it empties it but leaves it with the manager.
    if (m_UsedCache) Recycle2Cache();
}

void Unit::Recycle2Cache() {
    if (cacheFlag()) return;
    if (ObjectPool<AudioUnit>::S().Recycle(shared_from_this())) return;
    if (engine::AudioSource* source = m_Source.get()) engine::Object::Destroy(source);
    m_Source = nullptr;
}

void Unit::SetVolume(float volume) {
    // Holds for the current play only, since CleanResources puts volume and pitch back to 1 before
    // the next clip.
    if (m_Source) m_Source->set_volume(volume);
}

void Unit::SetPitch(float pitch) {
    if (m_Source) m_Source->set_pitch(pitch);
}

void Unit::CleanResources() {
    // The map may hold the last reference, so this one keeps the unit alive until the cleanup is
    // done.
    std::shared_ptr<AudioUnit> keep = weak_from_this().lock();
    // Must come before the id and name are cleared: OnSingleAudioFinish finds the unit by id and
    // reads its name. The local copy keeps the callable valid if the member is reset during the
    // call.
    if (m_OnStopListener) {
        const Run<int> listener = m_OnStopListener;
        listener(m_ID);
    }
    s_AudioUnitMap.erase(m_ID);
    m_ID = -1;
    m_Name.clear();
    m_OnFinishListener = nullptr;
    m_OnStopListener = nullptr;
    m_IsPause = false;
    m_LeftDelayTime = -1;
    m_PlayCount = 0;
    m_CustomEventID = -1;
    if (m_TimeItemID > 0) {
        Timer::Cancel(m_TimeItemID);
        m_TimeItemID = -1;
    }
    if (engine::AudioSource* source = m_Source.get()) {
        // The source is stopped and emptied only if it still holds this unit's clip.
        if (source->clip() == m_AudioClip) {
            if (source->enabled()) source->Stop();
            source->set_clip(nullptr);
        }
        source->set_volume(1);
        source->set_pitch(1);
    }
    m_AudioClip.reset();
    // Taken first: returning the loader may call back into this unit.
    if (std::shared_ptr<ResLoader> loader = std::move(m_Loader)) loader->Recycle2Cache();
}

void AudioMgr::OnSingletonInit() {
    // With nothing stored the default of 1 turns each switch on.
    m_IsSoundEnable = engine::Preferences::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = engine::Preferences::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    m_IsHapticEnable = engine::Preferences::GetInt(HAPTIC_STATE_RECORD_KEY, 1) > 0;
    // The pool may create units without limit until maxPlaySoundCount is set: the unit made
    // here becomes the music unit, so a limit of "none" would leave no unit for any sound.
    ObjectPool<AudioUnit>::S().Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    m_MainUnit->SetUsedCache(false);
}

int AudioMgr::PlayBg(const std::string& name, bool loop, Run<int> callBack, int customEventID) {
    if (name.empty()) return m_MainUnit->id();
    m_MainUnit->SetAudio(gameObject(), name, loop, m_IsMusicEnable);
    // Also reached when the name is unchanged, so the running track takes the new callback and
    // event id.
    m_MainUnit->SetOnFinishListener(std::move(callBack));
    m_MainUnit->SetCustomEventID(customEventID);
    return m_MainUnit->id();
}

int AudioMgr::PlaySound(const std::string& name, bool loop, Run<int> callBack, int customEventID) {
    if (name.empty()) return -1;
    std::shared_ptr<AudioUnit> unit = AudioUnit::Allocate();
    if (!unit) return -1;
    unit->SetAudio(gameObject(), name, loop, m_IsSoundEnable);
    const int id = unit->id();
    if (id < 0) return -1;
    unit->SetOnFinishListener(std::move(callBack));
    unit->SetCustomEventID(customEventID);
    return id;
}

int AudioMgr::PlaySoundShoot(const std::string& name) {
    auto found = m_SingletonSoundMap.find(name);
    if (found != m_SingletonSoundMap.end()) {
        found->second->PlayShoot();
        return found->second->id();
    }
    return PlayNamedSingleton(name);
}

int AudioMgr::PlaySoundSingleton(const std::string& name, bool replace) {
    auto found = m_SingletonSoundMap.find(name);
    if (found != m_SingletonSoundMap.end()) {
        if (!replace) return -1;
        // Release runs the stop listener, which erases this map entry and invalidates found. The
        // copy keeps the unit alive meanwhile, and the erase by name below is then a no-op.
        std::shared_ptr<AudioUnit> old = found->second;
        old->Release();
        m_SingletonSoundMap.erase(name);
    }
    return PlayNamedSingleton(name);
}

int AudioMgr::PlayNamedSingleton(const std::string& name) {
    const int id = PlaySound(name, false, nullptr, -1);
    if (id < 0) return id;
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    // Any release of the unit, by its end or by Stop, removes the name from the map, so a later
    // request starts a new play.
    unit->SetOnStopListener(Run<int>(this, &AudioMgr::OnSingleAudioFinish));
    m_SingletonSoundMap[name] = unit;
    return id;
}

void AudioMgr::OnSingleAudioFinish(int id) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) {
        Log::e("WTF! Not Impossible.");
        return;
    }
    m_SingletonSoundMap.erase(unit->audioName());
}

bool AudioMgr::Pause(int id) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Pause();
    return true;
}

bool AudioMgr::Resume(int id) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Resume();
    return true;
}

// Ids count up and are not handed out again, so an old id gives false instead of stopping a newer
// sound on the same pooled unit.
bool AudioMgr::Stop(int id) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->Release();
    return true;
}

bool AudioMgr::SetVolume(int id, float volume) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetVolume(volume);
    return true;
}

bool AudioMgr::SetPitch(int id, float pitch) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetPitch(pitch);
    return true;
}

bool AudioMgr::SetOnFinishListener(int id, Run<int> l) {
    std::shared_ptr<AudioUnit> unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return false;
    unit->SetOnFinishListener(std::move(l));
    return true;
}

void AudioMgr::SetSoundEnable(bool value) {
    if (value == m_IsSoundEnable) return;
    m_IsSoundEnable = value;
    engine::Preferences::SetInt(SOUND_STATE_RECORD_KEY, value ? 1 : 0);
    const engine::AudioSource* music = m_MainUnit->audioSource();
    // Covers idle pooled units' sources too, as SetAudio will not set the switch on them again.
    // Music follows its own switch.
    for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>())
        if (source != music) source->set_enabled(value);
}

void AudioMgr::SetMusicEnable(bool value) {
    if (value == m_IsMusicEnable) return;
    m_IsMusicEnable = value;
    engine::Preferences::SetInt(MUSIC_STATE_RECORD_KEY, value ? 1 : 0);
    // Before the first track there is no source; SetAudio applies the switch when it makes one.
    if (engine::AudioSource* music = m_MainUnit->audioSource()) music->set_enabled(value);
}

void AudioMgr::SetHapticEnable(bool value) {
    if (value == m_IsHapticEnable) return;
    m_IsHapticEnable = value;
    engine::Preferences::SetInt(HAPTIC_STATE_RECORD_KEY, value ? 1 : 0);
}

void AudioMgr::SetMaxPlaySoundCount(int value) {
    if (value == m_MaxPlaySoundCount) return;
    m_MaxPlaySoundCount = value;
    if (value > m_MaxCacheSoundCount) m_MaxCacheSoundCount = value;
    ObjectPool<AudioUnit>::S().SetMaxCreateCount(value);
}

} // namespace QX
