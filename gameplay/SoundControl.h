#pragma once
// The play-scene singleton of the game's named sounds, music and haptics: one operation per
// sound, so no other code spells a clip name. Sounds honour the audio service's sound
// switch, music plays on its music unit (silent while music is off), haptics honour its
// haptics switch; the game's own vibration switch is the preference "Shake".
#include <string>

#include "framework/Singleton.h"

namespace QX {

class SoundControl : public TMonoSingleton<SoundControl> {
public:
    static constexpr const char* Cut = "CutSound";
    static constexpr const char* Button_Click = "buttonSound";
    static constexpr const char* OpenPanel_Click = "OpenPanel";
    static constexpr const char* ClosePanel_Click = "ClosePanel";
    static constexpr const char* Level_Up = "LevelUp";
    static constexpr const char* Open_Gold_Box = "OpenGoldBox";
    static constexpr const char* Reborn = "RebornSound";
    static constexpr const char* Turntable = "TurnTable";
    static constexpr const char* UnlockGet = "UnlockGet";
    static constexpr const char* BGM = "BGM";
    static constexpr const char* Pillow = "PillowSound";
    static constexpr const char* Gift = "GiftSound";
    static constexpr const char* Bouns = "CutBounsSound";
    static constexpr const char* PuddingBGM = "PuddingBGM";
    static constexpr const char* Boom = "BoomSound";
    static constexpr const char* ShousiBGM = "ShousiBGM";
    static constexpr const char* ChocolateBGM = "ChocolateBGM";
    static constexpr const char* DrawWin = "DrawWin";
    static constexpr const char* Jiazi = "JiaziSound";
    static constexpr const char* TaskFinish = "TaskFinish";
    static constexpr const char* AggresiveBGM = "AggresiveBGM";
    static constexpr const char* GetReward = "GetRewardSound";
    static constexpr const char* Success = "SuccessSound";
    static constexpr const char* False = "FalseSound";
    static constexpr const char* Lock = "LockSound";
    static constexpr const char* Drawin = "Drawin";
    static constexpr const char* Star = "StarSound";
    static constexpr const char* Relife = "RelifeSound";
    static constexpr const char* RefreshTask = "RefreshTaskSound";
    static constexpr const char* GetGold = "GetGoldSound";
    static constexpr const char* GoldFly = "GoldFlySound";
    static constexpr const char* Juicer = "JuicerSound";
    static constexpr const char* GiftBox = "GiftBoxSound";
    static constexpr const char* Cartoon = "CartoonSound";
    static constexpr const char* Dessert = "DessertSound";
    static constexpr const char* Salad = "SaladSound";
    static constexpr const char* SuccessSun = "SuccessPanelSunSound";
    static constexpr const char* Drop = "Drop";
    static constexpr const char* Drop2 = "Drop2";
    static constexpr const char* Test = "sound3";
    static constexpr const char* kShakeKey = "Shake";

    // Once, not looped, at the volume; nothing at all while sounds are switched off.
    void PlaySound(const std::string& name, float volume);

    void PlayButtonClickSound() { PlaySound(Button_Click, 1); }
    void PlayOpenPanelSound() { PlaySound(OpenPanel_Click, 1); }
    void PlayClosePanelClickSound() { PlaySound(ClosePanel_Click, 1); }
    // The five chop sounds in turn; the turn goes on also while sounds are off.
    void PlayCutSound();
    void PlayCombSound(int num);
    void PlayBounsSound() { PlaySound(Bouns, 1); }
    void PlayBoomSound() { PlaySound(Boom, 1); }
    void PlayJiaziSound() { PlaySound(Jiazi, 1); }
    void PlayGiftSound() { PlaySound(Gift, 1); }
    void PlayPillowSound() { PlaySound(Pillow, 1); }
    void PlayTestSound() { PlaySound(Test, 1); }
    void PlayJuicer(bool b) { PlaySound(Juicer, b ? 1.f : 0.f); }
    void PlayGiftBox(bool b) { PlaySound(GiftBox, b ? 1.f : 0.f); }
    void PlaySalad(bool b) { PlaySound(Salad, b ? 1.f : 0.f); }
    void PlayDessert(bool b) { PlaySound(Dessert, b ? 1.f : 0.f); }
    void PlayCartoon(bool b) { PlaySound(Cartoon, b ? 1.f : 0.f); }
    void PlayDropSound() { PlaySound(Drop, 1); }
    void PlayDrop2Sound() { PlaySound(Drop2, 1); }
    void PlaySuccessSun() { PlaySound(SuccessSun, 1); }
    void PlaySuccessSound() { PlaySound(Success, 1); }
    void PlayStarSound() { PlaySound(Star, 1); }
    void PlayGoldFlySound() { PlaySound(GoldFly, 1); }
    void PlayRefreshTaskSound() { PlaySound(RefreshTask, 1); }
    void PlayTaskFinishSound() { PlaySound(TaskFinish, 1); }
    void PlayGetRewardSound() { PlaySound(GetReward, 1); }
    void PlayFalseSound() { PlaySound(False, 1); }
    void PlayLockSound() { PlaySound(Lock, 1); }
    void PlayDrawin() { PlaySound(Drawin, 1); }
    void PlayDrawWinSound() { PlaySound(DrawWin, 1); }
    void PlayRelifeSound() { PlaySound(Relife, 1); }
    void PlayGetGoldSound() { PlaySound(GetGold, 1); }
    void PlayRebornSound() { PlaySound(Reborn, 1); }
    void PlayLevelUpSound() { PlaySound(Level_Up, 1); }
    void PlayOpenGoldBoxSound() { PlaySound(Open_Gold_Box, 1); }
    void PlayTurnTableSound() { PlaySound(Turntable, 1); }
    void PlayUnlockGetSound() { PlaySound(UnlockGet, 1); }

    // Looped on the music unit; the track already playing goes on.
    void PlayBGM() { PlayMusic(BGM); }
    void PlayShousiSound() { PlayMusic(ShousiBGM); }
    void PlayChocolateSound() { PlayMusic(ChocolateBGM); }
    void PlayAggresiveBGM() { PlayMusic(AggresiveBGM); }
    void PlayPuddingBGM() { PlayMusic(PuddingBGM); }
    // Switch music off and on through the audio service, which stores the switch. Music comes
    // back only while the player's sound switch is on: the settings turn both off together,
    // and a level set-up must not undo that.
    void PauseBGM();
    void StartBGM();

    void PlayCutHaptic();
    void PlayBounsHaptic();

    // The preference "Shake"; absent counts as on.
    bool Shake() const;
    void SetShake(bool value);
    // A 30 ms vibration while "Shake" is on, at most one per 0.1 s of game time.
    void OnShake();

    void InitMgr() {}
    // Pauses the first audio source on the audio service's object.
    void Pause();

    int m_CutIndex = 0;
    int m_cutShakeTimerId = -1;

private:
    void PlayMusic(const char* name);
    void OnShakeTimer(int) { m_cutShakeTimerId = -1; }
};

} // namespace QX
