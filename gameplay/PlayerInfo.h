#pragma once
// The player record: level, gold, weapons, collected items, tasks, lottery, sign-in and
// play-time rewards, plus some state of the level in play. Saved as the JSON of its public
// fields in the order below; its progress lists are joined to the table rows by position.
// A load joins each progress list to its table: missing or short lists get fresh records for
// the rows they lack, longer ones keep their extra records, which nothing walks. Values read
// from a save that index lists or name resources are checked when a load finishes and
// repaired with a warning; the current level is kept as saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "gameplay/ProgressHandlers.h"
#include "resources/DataClassHandler.h"

namespace QX {

enum class ModeType : std::int32_t { Normal = 0, Aggresive = 1 };

class PlayerInfo : public IDataClass {
public:
    static constexpr std::string_view kTypeName = "QX.PlayerInfo";
    static constexpr int kTimeRewardCount = 7;
    // Claimed tasks that earn one task box.
    static constexpr int kTasksPerBox = 7;
    static constexpr int kTaskShowNum = 3;
    static constexpr float kLeaveTimeInterval = 60;

    using FruitList = std::vector<std::shared_ptr<FruitInfo>>;
    using WeaponList = std::vector<std::shared_ptr<WeaponInfo>>;
    using SceneObjectList = std::vector<engine::Ref<engine::GameObject>>;

    PlayerInfo();
    ~PlayerInfo() override;
    // A record is moved only as the reader hands it over, before its set-up: the helpers
    // made by the set-up keep the lists of the record they were made for.
    PlayerInfo(PlayerInfo&&) = default;
    PlayerInfo& operator=(PlayerInfo&&) = default;

    void InitWithEmptyData() override;
    void OnDataLoadFinish() override;

    LevelInfoHelper* GetLevelInfoHelper() const { return m_LevelInfoHelper.get(); }
    FruitInfoHelper* GetFruitInfoHelper() const { return m_FruitInfoHelper.get(); }
    FruitInfoHelper* GetVegetableInfoHelper() const { return m_VegetableInfoHelper.get(); }
    FruitInfoHelper* GetPizzaInfoHelper() const { return m_PizzaInfoHelper.get(); }
    FruitInfoHelper* GetSweetInfoHelper() const { return m_SweetInfoHelper.get(); }
    WeaponInfoHelper* GetWeaponInfoHelper() const { return m_WeaponInfoHelper.get(); }
    WeaponInfoHelper* GetCommonInfoHelper() const { return m_CommonInfoHelper.get(); }
    WeaponInfoHelper* GetSurvivalInfoHelper() const { return m_SurvivalInfoHelper.get(); }
    WeaponInfoHelper* GetEpicInfoHelper() const { return m_EpicInfoHelper.get(); }
    WeaponInfoHelper* GetLegendaryInfoHelper() const { return m_LegendaryInfoHelper.get(); }
    TaskInfoHelper* GetTaskInfoHelper() const { return m_TaskInfoHelper.get(); }
    DrawInfoHelper* GetDrawInfoHelper() const { return m_DrawInfoHelper.get(); }

    // Gold; spending is a negative amount, and the gold never goes below 0.
    void AddGoldCount(int count);
    int GetGoldCount() const { return m_GoldCount; }

    int GetCurrentLevel();
    void SetCurrentLevel(int level);
    int GetScore() const { return m_CurrentScore; }
    void SetScore(int score) { m_CurrentScore = score; }
    // One more chop below the level's aim; reaching the gift score sends CreatGift.
    void AddScore(int aimScore, int giftScore);
    int GetStarCount() const { return m_StarCount; }
    void AddStarCount();
    int GetBestScore() const { return m_BestScore; }
    void SetBestScore(int score);
    ModeType GetModeType() const { return m_ModeType; }
    void SetModeType(ModeType type);
    void SetCurrentType(std::string type);
    // The kind of the level before the current one in the level list; none without one.
    std::optional<std::string> GetCurrentType();

    bool GetisTouchPillow() const { return m_isTouchPillow; }
    void SetisTouchPillow(bool value) { m_isTouchPillow = value; }
    bool GetIsCutStone() const { return m_isCutStone; }
    void SetIsCutStone(bool value) { m_isCutStone = value; }
    bool GetIsCreatePillow() const { return m_isCreatePillow; }
    void SetIsCreatePillow(bool value) { m_isCreatePillow = value; }
    bool GetIsStartGame() const { return m_isStartGame; }
    void SetIsStartGame(bool value) { m_isStartGame = value; }
    double GetStayTime() const { return m_StayCurTime; }
    void SetStayTime(float time) { m_StayCurTime = time; }

    int GetTodayDay() const { return m_Day; }
    void SetTodayDay(int day);
    int GetSignInDay() const { return m_SigninDay; }
    void SetSignInDay();
    bool GetIsGetSigninReward() const { return m_IsGetSigninReward; }
    void SetIsGetSigninReward(bool value);
    // Indexes outside the lists throw std::out_of_range.
    bool GetTimeReward(int index) const;
    void SetTimeReward(int index, bool value);
    int GetTimeShow() const { return m_TimeShow; }
    void SetTimeShow(int time);
    int GetTimeSum() const { return m_TimeSum; }
    void SetTimeSum(int time);
    bool GetIsTaskReward() const { return m_IsGetTaskReward; }
    void SetIsTaskReward(bool value);
    void ResetLeaveTime();
    std::int64_t CheckLeaveTime();

    int GetTaskIndex();
    void SetTaskIndex(int i);
    int GetCurrentTaskId(int index) const;
    void SetCurrentTaskId(int index, int id);
    int GetTaskCount(int index) const;
    void SetTaskCount(int index, int num);
    int GetFinishTaskNum() const { return m_FinishTask; }
    void SetFinishTaskNum();
    void SetTaskObj(int index, engine::GameObject* obj);
    engine::GameObject* GetTaskObj(int index) const;

    int GetUseWeaponId() const { return m_UseWeaponId; }
    void SetUseWeaponId(int useWeaponId);
    int GetUnlockWeaponCount() const { return m_UnlockWeaponCount; }
    void SetUnlockWeaponCount();
    int GetCommonCount() const { return UnlockedCount(m_CommonInfoList); }
    int GetSurvivalCount() const { return UnlockedCount(m_SurvivalInfoList); }
    int GetEpicCount() const { return UnlockedCount(m_EpicInfoList); }
    int GetLegendaryCount() const { return UnlockedCount(m_LegendaryInfoList); }
    // Records joined to table rows (a saved list may keep records past its table's end).
    int GetAllWeaponCount() const {
        return m_WeaponInfoHelper ? m_WeaponInfoHelper->JoinedCount() : SizeOf(m_WeaponInfoList);
    }

    int GetAllFruitCount() const {
        return m_FruitInfoHelper ? m_FruitInfoHelper->JoinedCount() : SizeOf(m_FruitInfoList);
    }
    int GetAllVegetableCount() const { return Count(m_VegetableList); }
    int GetPizzaCount() const { return Count(m_PizzaList); }
    int GetSweetCount() const { return Count(m_SweetList); }
    // Sends ShowFruitPoint, then adds the item to the used-item lists once (by item id).
    void AddUsedFruitInfo(const std::shared_ptr<FruitInfo>& info);
    int GetUnlockFruitCount() const { return SizeOf(m_UsedFruitInfoList); }
    void AddUnlockFruitCount();

    std::optional<std::string> m_LeaveTime;
    int m_OfflineTime = 0;
    int m_UseWeaponId = 0;
    int m_CurrentScore = 0;
    bool m_isTouchPillow = false;
    double m_StayCurTime = 0;
    int m_CurrentLevel = 0;
    int m_UnlockFruitCount = 1;
    int m_GoldCount = 0;
    int m_TaskIndex = 0;
    int m_FinishTask = 0;
    std::vector<int> m_CurrentTaskList;
    std::vector<int> m_TaskCount;
    SceneObjectList m_TaskObj;
    bool m_isCutStone = false;
    bool m_isCreatePillow = false;
    bool m_isStartGame = false;
    bool m_isCutSpecial = false;
    int m_TaskShowNum = kTaskShowNum;
    int m_FinishTaskId = 0;
    int m_BestScore = 0;
    ModeType m_ModeType = ModeType::Normal;
    int m_TimeSum = 0;
    int m_TimeShow = 0;
    int m_Day = 0;
    int m_SigninDay = 0;
    int m_StarCount = 0;
    int m_DrawCount = 0;
    bool m_IsGetSigninReward = false;
    bool m_IsCreatGift = false;
    bool m_IsCutGift = false;
    bool m_IsGetTaskReward = false;
    bool m_IsTan = false;
    int m_LogLevel = 0;
    bool m_IsWatchAd = false;
    int m_UnlockWeaponCount = 1;
    std::optional<std::string> m_CurrentType;
    SceneObjectList m_DrawButtonList;
    SceneObjectList m_DrawButtonAnimList;
    std::optional<std::vector<std::shared_ptr<DrawInfo>>> m_DrawButtonInfoList{std::in_place};
    std::optional<std::vector<bool>> m_TimeReward{std::in_place};
    std::vector<int> m_DrawShowInfoList;
    std::optional<std::vector<std::shared_ptr<LevelInfo>>> m_LevelInfoList{std::in_place};
    std::optional<FruitList> m_FruitInfoList{std::in_place};
    FruitList m_FruitsInfoList;
    FruitList m_VegetableList;
    FruitList m_PizzaList;
    FruitList m_SweetList;
    std::optional<FruitList> m_UsedFruitInfoList;
    std::optional<FruitList> m_UsedFruitsInfoList;
    std::optional<FruitList> m_UsedVegetableInfoList;
    std::optional<FruitList> m_UsedSweetInfoList;
    std::optional<FruitList> m_UsedPizzaInfoList;
    std::optional<WeaponList> m_WeaponInfoList{std::in_place};
    WeaponList m_CommonInfoList;
    WeaponList m_SurvivalInfoList;
    WeaponList m_EpicInfoList;
    WeaponList m_LegendaryInfoList;
    std::optional<std::vector<std::shared_ptr<TaskInfo>>> m_TaskInfoList{std::in_place};
    std::optional<std::vector<std::shared_ptr<DrawInfo>>> m_DrawInfoList{std::in_place};

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_LeaveTime", self.m_LeaveTime);
        field("m_OfflineTime", self.m_OfflineTime);
        field("m_UseWeaponId", self.m_UseWeaponId);
        field("m_CurrentScore", self.m_CurrentScore);
        field("m_isTouchPillow", self.m_isTouchPillow);
        field("m_StayCurTime", self.m_StayCurTime);
        field("m_CurrentLevel", self.m_CurrentLevel);
        field("m_UnlockFruitCount", self.m_UnlockFruitCount);
        field("m_GoldCount", self.m_GoldCount);
        field("m_TaskIndex", self.m_TaskIndex);
        field("m_FinishTask", self.m_FinishTask);
        field("m_CurrentTaskList", self.m_CurrentTaskList);
        field("m_TaskCount", self.m_TaskCount);
        SceneObjects(field, "m_TaskObj", self.m_TaskObj);
        field("m_isCutStone", self.m_isCutStone);
        field("m_isCreatePillow", self.m_isCreatePillow);
        field("m_isStartGame", self.m_isStartGame);
        field("m_isCutSpecial", self.m_isCutSpecial);
        field("m_TaskShowNum", self.m_TaskShowNum);
        field("m_FinishTaskId", self.m_FinishTaskId);
        field("m_BestScore", self.m_BestScore);
        field("m_ModeType", self.m_ModeType);
        field("m_TimeSum", self.m_TimeSum);
        field("m_TimeShow", self.m_TimeShow);
        field("m_Day", self.m_Day);
        field("m_SigninDay", self.m_SigninDay);
        field("m_StarCount", self.m_StarCount);
        field("m_DrawCount", self.m_DrawCount);
        field("m_IsGetSigninReward", self.m_IsGetSigninReward);
        field("m_IsCreatGift", self.m_IsCreatGift);
        field("m_IsCutGift", self.m_IsCutGift);
        field("m_IsGetTaskReward", self.m_IsGetTaskReward);
        field("m_IsTan", self.m_IsTan);
        field("m_LogLevel", self.m_LogLevel);
        field("m_IsWatchAd", self.m_IsWatchAd);
        field("m_UnlockWeaponCount", self.m_UnlockWeaponCount);
        field("m_CurrentType", self.m_CurrentType);
        SceneObjects(field, "m_DrawButtonList", self.m_DrawButtonList);
        SceneObjects(field, "m_DrawButtonAnimList", self.m_DrawButtonAnimList);
        field("m_DrawButtonInfoList", self.m_DrawButtonInfoList);
        field("m_TimeReward", self.m_TimeReward);
        field("m_DrawShowInfoList", self.m_DrawShowInfoList);
        field("m_LevelInfoList", self.m_LevelInfoList);
        field("m_FruitInfoList", self.m_FruitInfoList);
        field("m_FruitsInfoList", self.m_FruitsInfoList);
        field("m_VegetableList", self.m_VegetableList);
        field("m_PizzaList", self.m_PizzaList);
        field("m_SweetList", self.m_SweetList);
        field("m_UsedFruitInfoList", self.m_UsedFruitInfoList);
        field("m_UsedFruitsInfoList", self.m_UsedFruitsInfoList);
        field("m_UsedVegetableInfoList", self.m_UsedVegetableInfoList);
        field("m_UsedSweetInfoList", self.m_UsedSweetInfoList);
        field("m_UsedPizzaInfoList", self.m_UsedPizzaInfoList);
        field("m_WeaponInfoList", self.m_WeaponInfoList);
        field("m_CommonInfoList", self.m_CommonInfoList);
        field("m_SurvivalInfoList", self.m_SurvivalInfoList);
        field("m_EpicInfoList", self.m_EpicInfoList);
        field("m_LegendaryInfoList", self.m_LegendaryInfoList);
        field("m_TaskInfoList", self.m_TaskInfoList);
        field("m_DrawInfoList", self.m_DrawInfoList);
    }

private:
    // A scene object has no saved form: each is written as null, and a read list keeps its
    // length with empty slots.
    template <typename Field, typename List>
    static void SceneObjects(Field& field, std::string_view name, List& list) {
        std::vector<std::optional<int>> slots(list.size());
        field(name, slots);
        if constexpr (!std::is_const_v<List>) list.assign(slots.size(), {});
    }

    // The timer that stamps the leave time; a moved record does not take it along.
    class LeaveTimeTimer {
    public:
        LeaveTimeTimer() = default;
        LeaveTimeTimer(LeaveTimeTimer&&) noexcept {}
        LeaveTimeTimer& operator=(LeaveTimeTimer&&) noexcept { return *this; }
        ~LeaveTimeTimer();
        void Post(PlayerInfo* owner);

    private:
        int m_Id = -1;
    };

    template <typename List>
    static int SizeOf(const std::optional<List>& list) {
        return list ? static_cast<int>(list->size()) : 0;
    }
    static int Count(const FruitList& list) { return static_cast<int>(list.size()); }
    static int UnlockedCount(const WeaponList& list);

    // Returns the positions of the item records it made fresh.
    std::vector<std::size_t> JoinListsToTables();
    void RepairDuplicateWeaponIndexes();
    void MakeHelpers();
    void RebuildKindLists();
    void RepairSavedValues();
    void RepairUsedItems(std::optional<FruitList>& list, const char* name, std::string_view kind);
    void OnLeaveTimeTick(int) { ResetLeaveTime(); }

    std::unique_ptr<LevelInfoHelper> m_LevelInfoHelper;
    std::unique_ptr<FruitInfoHelper> m_FruitInfoHelper;
    std::unique_ptr<FruitInfoHelper> m_VegetableInfoHelper;
    std::unique_ptr<FruitInfoHelper> m_PizzaInfoHelper;
    std::unique_ptr<FruitInfoHelper> m_SweetInfoHelper;
    std::unique_ptr<WeaponInfoHelper> m_WeaponInfoHelper;
    std::unique_ptr<WeaponInfoHelper> m_CommonInfoHelper;
    std::unique_ptr<WeaponInfoHelper> m_SurvivalInfoHelper;
    std::unique_ptr<WeaponInfoHelper> m_EpicInfoHelper;
    std::unique_ptr<WeaponInfoHelper> m_LegendaryInfoHelper;
    std::unique_ptr<TaskInfoHelper> m_TaskInfoHelper;
    std::unique_ptr<DrawInfoHelper> m_DrawInfoHelper;
    LeaveTimeTimer m_LeaveTimeTimer;
};

// The owner of the player record. Constructing it loads the record (or starts a new one)
// and turns on its autosave.
class PlayerInfoMgr : public DataClassHandler<PlayerInfo> {
public:
    PlayerInfoMgr();
    // The one dirty recorder of the record tree, attached by every record object.
    static inline DataDirtyRecorder dataDirtyRecorder;
};

} // namespace QX
