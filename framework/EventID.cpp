#include "framework/EventID.h"

#include <array>

namespace QX {

std::string_view EnumName(EventID id) {
    static constexpr std::array<std::string_view, 56> names = {
        "Success",
        "SuccessAnim",
        "CheckBar",
        "False",
        "InitEvery",
        "TouchPillow",
        "Pause",
        "CheckAfterOrBefore",
        "RecyleAllFruit",
        "ClosePanel",
        "InitMap",
        "FinishTask",
        "ChangeFruit",
        "CheckAggresiveTime",
        "UnLockWeapon",
        "UnLockFruit",
        "CreatGift",
        "CheckTaskJD",
        "FirstShow",
        "TanText",
        "RefreshGold",
        "ChangeMode",
        "WeaponUnlockAnim",
        "WeaponUnlockEffect",
        "FruitUnlockAnim",
        "FruitUnlockEffect",
        "UnlockButton",
        "ShowWeaponPoint",
        "ShowFruitPoint",
        "CloseWeaponPoint",
        "CloseFruitPoint",
        "TaskPointClose",
        "FreeFruit",
        "OnLanguageTableSwitchFinish",
        "PasueGame",
        "ResumeGame",
        "ShowBonus",
        "CutDown",
        "UseWeapon",
        "UnLockNewFruit",
        "Reborn",
        "RefreshCutCount",
        "GetCutCountReward",
        "ChangeDao",
        "Critical",
        "GoldFly",
        "Test",
        "DiamondFly",
        "RefreshTurnCount",
        "RestartFlyRewardCutCount",
        "ShowFloatAddGold",
        "RecordBuffTime",
        "BuffCountDown",
        "AutoSpeedBuff",
        "RoadFastMode",
        "UpIncome",
    };
    auto index = static_cast<std::int64_t>(id) - 0;
    if (index < 0 || index >= static_cast<std::int64_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

} // namespace QX
