#pragma once
// The game's event keys on the event bus; they share the key space with EngineEventID.
#include <cstdint>
#include <string_view>

namespace QX {

enum class EventID : std::int32_t {
    Success = 0,
    SuccessAnim = 1,
    CheckBar = 2,
    False = 3,
    InitEvery = 4,
    TouchPillow = 5,
    Pause = 6,
    CheckAfterOrBefore = 7,
    RecyleAllFruit = 8,
    ClosePanel = 9,
    InitMap = 10,
    FinishTask = 11,
    ChangeFruit = 12,
    CheckAggresiveTime = 13,
    UnLockWeapon = 14,
    UnLockFruit = 15,
    CreatGift = 16,
    CheckTaskJD = 17,
    FirstShow = 18,
    TanText = 19,
    RefreshGold = 20,
    ChangeMode = 21,
    WeaponUnlockAnim = 22,
    WeaponUnlockEffect = 23,
    FruitUnlockAnim = 24,
    FruitUnlockEffect = 25,
    UnlockButton = 26,
    ShowWeaponPoint = 27,
    ShowFruitPoint = 28,
    CloseWeaponPoint = 29,
    CloseFruitPoint = 30,
    TaskPointClose = 31,
    FreeFruit = 32,
    OnLanguageTableSwitchFinish = 33,
    PasueGame = 34,
    ResumeGame = 35,
    ShowBonus = 36,
    CutDown = 37,
    UseWeapon = 38,
    UnLockNewFruit = 39,
    Reborn = 40,
    RefreshCutCount = 41,
    GetCutCountReward = 42,
    ChangeDao = 43,
    Critical = 44,
    GoldFly = 45,
    Test = 46,
    DiamondFly = 47,
    RefreshTurnCount = 48,
    RestartFlyRewardCutCount = 49,
    ShowFloatAddGold = 50,
    RecordBuffTime = 51,
    BuffCountDown = 52,
    AutoSpeedBuff = 53,
    RoadFastMode = 54,
    UpIncome = 55,
};

// The member's name, or empty for a value that names no member.
std::string_view EnumName(EventID id);

} // namespace QX
