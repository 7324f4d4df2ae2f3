#pragma once
// The play-scene singleton of the level flow. It sets a level up from the level table (kind,
// aim, gift score, music, dressing, item row), holds what the HUD and the result screens show
// (aim, display score, mode and the aggressive goals), plays the win timeline once the knife
// reaches the pillow (level advance, camera pan, level-complete display, free item or success
// screen), pauses and asks for the revive screen when a stone or the aggressive countdown ends
// the run, and sets the same or the next level up again. It also draws the weapon or item a
// shop unlock or a reward shows, completes it when the prize is claimed, and may offer the
// weapons when the app comes back from the background.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ObjectArray.h"
#include "framework/Singleton.h"
#include "framework/Timer.h"
#include "gameplay/ItemType.h"
#include "gameplay/PlayerInfo.h"
#include "gameplay/ProgressHandlers.h"

namespace QX {

class LevelManager : public TMonoSingleton<LevelManager> {
public:
    static constexpr int kAggressiveGoals = 3;
    static constexpr float kPillowSoundDelay = 0.3f;
    static constexpr float kSuccessAnimDelay = 2;
    static constexpr float kFreeFruitDelay = 3.5f;
    static constexpr int kItems = 36;

    // Called once by the start of play.
    void InitMgr() { Init(0, {}); }
    // The first set-up: music, dressing, the event handlers, then the level itself.
    void Init(std::int32_t key, const ObjectArray& param);
    void InitMessage();
    // The aim of the level in play (and the aggressive goals).
    void InitTime();
    // The level's item kind from its type text; another text keeps the kind.
    void GetType();
    // The chop count has reached the aim.
    bool IsPass();
    // Advances the level after a win.
    void GetAimScore();
    // Counts `num` (0: one) for every shown task that collects `type`.
    void CheckTaskCount(const std::string& type, int num);
    // The level handler of a level; past the table's end, the level as many rounds of eight
    // back as it takes to reach an authored one, so the game goes on in the same pattern.
    static std::shared_ptr<LevelHandler> HandlerOf(int level);
    // The gift score of an aim: a multiple of 10 from 40 up to the aim less 20.
    static int GiftScoreOf(int aimScore);

    void Success(std::int32_t key, const ObjectArray& param);
    void SuccessAnim(std::int32_t key, const ObjectArray& param);
    void FreeFruit(std::int32_t key, const ObjectArray& param);
    void False(std::int32_t key, const ObjectArray& param);
    void InitEvery(std::int32_t key, const ObjectArray& param);
    void Pause(std::int32_t key, const ObjectArray& param);
    void InitMap(std::int32_t key, const ObjectArray& param);
    void UnlockWeapon(std::int32_t key, const ObjectArray& param);
    void UnlockFruit(std::int32_t key, const ObjectArray& param);
    // A weapon or item prize was claimed; the argument, when given, is its index. The last
    // shop draw is completed only when it is the claimed prize; another prize (already
    // unlocked by whatever gave it) only lights its shop cell and refreshes the unlock buttons.
    void WeaponUnlockAnim(std::int32_t key, const ObjectArray& param);
    void FruitUnlockAnim(std::int32_t key, const ObjectArray& param);

    int m_AimScore = 0;
    int m_GiftScore = 0;
    ModeType m_ModeType = ModeType::Normal;
    ItemType m_CurItemType = ItemType::FRUIT;
    int m_CurrentScore = 0;
    int m_KnifeCount = 0;
    std::array<float, kAggressiveGoals> m_Time{};
    std::array<int, kAggressiveGoals> m_AggresiveScore{};
    int m_index = 0;
    bool m_IsPause = false;
    static inline bool m_IsStart = false;
    int m_Level = 1;
    std::shared_ptr<LevelHandler> handler;

    std::vector<int> UnlockIndexList;
    int m_UnlockIndexIndex = 0;
    std::vector<int> UnlockFruitIndexList;
    int m_UnlockFruitIndexIndex = 0;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void PlayLevelMusic(int level);
    void Dress();
    void Post(Run<int> callback, float delay);
    void OpenSuccess();
    template <typename Visit>
    void ForEachHandler(Visit&& visit);

    TimerHelper m_Timers;
    bool m_Registered = false;
};

} // namespace QX
