/*
 * Holds the data that survives between sessions for levels, items, weapons, tasks and lottery
 * cells. Each record type follows one pattern: Init and Reset bring in table values, getters serve
 * the handlers, RecordKey and HandlerKey tell ProgressHelper where to file the record, and Fields
 * passes each saved member with its name to a visitor. The row link is absent from Fields, so Init
 * has to restore it after a load. Items and weapons add unlock progress, which their handlers
 * drive and which reaches the player record.
 */
#pragma once
// The saved progress records of the player record, one per table row: levels, items,
// weapons, tasks and lottery cells. Each keeps a link to its row (not saved), takes the
// row's values in Init, and attaches the player record's dirty recorder when constructed.
#include <memory>
#include <string>

#include "resources/DataDirtyHandler.h"
#include "tables/TDStartTables.h"

namespace QX {

// Holds plain table values, with no progress of its own.
class LevelInfo : public IDataClass {
public:
    LevelInfo();
    // Links the row in either case; `init` decides whether its values are copied too.
    void Init(RecordPtr<TDLevel> data, bool init);
    // Copies from the row linked by Init, and so must not be called before it.
    void Reset();
    const RecordPtr<TDLevel>& GetData() const { return m_Data; }
    int GetId() const { return m_Id; }
    int GetLevel() const { return m_Level; }
    int GetScore() const { return m_Score; }
    const std::string& GetType() const { return m_Type; }
    int GetGold() const { return m_Gold; }
    // The keys of the helper's record and handler maps.
    int RecordKey() const { return m_Id; }
    // Handlers are found by level number while records are found by id. The maps keep the first
    // entry for a key, so a second record with the same number would get no handler.
    int HandlerKey() const { return m_Level; }

    int m_Id = 0;
    int m_Level = 0;
    int m_Score = 0;
    std::string m_Type;
    int m_Gold = 0;

    // Self is deduced, so one list serves const and non-const records alike. A new saved member
    // has to be added here as well as declared.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Id", self.m_Id);
        field("m_Level", self.m_Level);
        field("m_Score", self.m_Score);
        field("m_Type", self.m_Type);
        field("m_Gold", self.m_Gold);
    }

private:
    void CopyRow();
    // Null until Init has run.
    RecordPtr<TDLevel> m_Data;
};

// Instances must be owned by a shared_ptr, because a completed Unlock hands the player record a
// shared pointer to this very object.
class FruitInfo : public IDataClass, public std::enable_shared_from_this<FruitInfo> {
public:
    FruitInfo();
    // Besides copying the row, `init` raises the unlock flag for ids 1 to 3.
    void Init(RecordPtr<TDWeaponFurit> data, bool init);
    void Reset();
    // An advertisement item counts one watched advertisement and unlocks at its cost; a
    // gold item unlocks at once. A completed unlock enters the used-item lists.
    void Unlock(bool force);
    // A won prize: unlocks whatever the price, an advertisement item taking the views it lacks.
    void UnlockAsPrize();
    // Takes the row values that name resources and lists from the other record.
    void TakeTableValues(const FruitInfo& other);
    // True when the row values that name resources and lists equal the other record's.
    bool SameTableValues(const FruitInfo& other) const;

    const RecordPtr<TDWeaponFurit>& GetData() const { return m_Data; }
    int GetId() const { return m_Id; }
    int GetIndex() const { return m_Index; }
    bool GetIsUnlock() const { return m_IsUnlock; }
    bool GetIsNeedGold() const { return m_NeedGold; }
    int GetGoldCost() const { return m_GoldCost; }
    // The advertisement views needed, meaningful only when GetIsNeedGold() is false.
    int GetUnlockAdCost() const { return m_UnlockAdCost; }
    // Despite its name this is the number of views already watched, to be compared with
    // GetUnlockAdCost().
    int GetWatchAdCost() const { return m_WatchADCount; }
    const std::string& GetType() const { return m_Type; }
    const std::string& GetFruitName() const { return m_FruitName; }
    const std::string& GetJuiceEffect() const { return m_JuiceEffect; }
    const std::string& GetSpargingEffect() const { return m_SpargingEffect; }
    const std::string& GetClasticEffect() const { return m_ClasticEffect; }
    const std::string& GetUiName() const { return m_UiName; }
    const std::string& GetRewardUiName() const { return m_GetUiName; }
    int GetTimes() const { return m_Times; }
    const std::string& GetName() const { return m_Name; }
    // The record map goes by id and the handler map by index, so a number valid for GetInfoByKey
    // need not fit GetFruitHandlerByIndex.
    int RecordKey() const { return m_Id; }
    int HandlerKey() const { return m_Index; }

    int m_Id = 0;
    int m_Index = 0;
    // Unlock progress, not a table value: copying the row leaves it alone.
    bool m_IsUnlock = false;
    // Chooses the way to unlock: true means bought with gold, false means advertisement views.
    bool m_NeedGold = false;
    int m_GoldCost = 0;
    // Goes back to 0 whenever the row of an advertisement item is copied.
    int m_WatchADCount = 0;
    std::string m_Type;
    std::string m_FruitName;
    std::string m_JuiceEffect;
    std::string m_SpargingEffect;
    std::string m_ClasticEffect;
    std::string m_UiName;
    std::string m_GetUiName;
    int m_Times = 0;
    int m_UnlockAdCost = 0;
    std::string m_Name;

    // Both price fields and the view count are listed for either kind of item, so the set of saved
    // fields does not depend on m_NeedGold.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Id", self.m_Id);
        field("m_Index", self.m_Index);
        field("m_IsUnlock", self.m_IsUnlock);
        field("m_NeedGold", self.m_NeedGold);
        field("m_GoldCost", self.m_GoldCost);
        field("m_WatchADCount", self.m_WatchADCount);
        field("m_Type", self.m_Type);
        field("m_FruitName", self.m_FruitName);
        field("m_JuiceEffect", self.m_JuiceEffect);
        field("m_SpargingEffect", self.m_SpargingEffect);
        field("m_ClasticEffect", self.m_ClasticEffect);
        field("m_UiName", self.m_UiName);
        field("m_GetUiName", self.m_GetUiName);
        field("m_Times", self.m_Times);
        field("m_UnlockAdCost", self.m_UnlockAdCost);
        field("m_Name", self.m_Name);
    }

private:
    // Leaves out the id, which Init and Reset take from the row themselves.
    void CopyRow();
    RecordPtr<TDWeaponFurit> m_Data;
};

// Follows the item record, but a completed unlock also makes the weapon the equipped one. It needs
// no shared ownership for that, since it hands over only its index.
class WeaponInfo : public IDataClass {
public:
    WeaponInfo();
    // `init` also unlocks the weapon with id 1. A load passes false and so keeps the saved prices
    // and view count.
    void Init(RecordPtr<TDWeaponFurit> data, bool init);
    void Reset();
    // Counts one watched advertisement for an advertisement weapon; a completed unlock
    // equips the weapon and counts it when it was locked.
    void Unlock(bool force);
    // A won prize: unlocks whatever the price, an advertisement weapon taking the views it lacks.
    void UnlockAsPrize();

    const RecordPtr<TDWeaponFurit>& GetData() const { return m_Data; }
    int GetId() const { return m_Id; }
    int GetIndex() const { return m_Index; }
    bool GetIsUnlock() const { return m_IsUnlock; }
    // Gives the same answer as GetIsUnlock().
    bool GetUnlock() const { return m_IsUnlock; }
    bool GetIsNeedGold() const { return m_IsNeedGold; }
    int GetGoldCost() const { return m_UnlockGoldCost; }
    int GetUnlockAdCost() const { return m_UnlockAdCost; }
    int GetWatchAdCost() const { return m_WatchAdCount; }
    const std::string& GetWeaponName() const { return m_WeaponName; }
    const std::string& GetType() const { return m_Type; }
    const std::string& GetUiName() const { return m_UIname; }
    // Both maps use the index, unlike those of items, so the Id parameter of UnlockNewWeapon takes
    // an index.
    int RecordKey() const { return m_Index; }
    int HandlerKey() const { return m_Index; }

    int m_Id = 0;
    int m_Index = 0;
    // Lottery prizes and task rewards write this directly, which unlocks the weapon without
    // equipping it.
    bool m_IsUnlock = false;
    bool m_IsNeedGold = false;
    // Copied from the row only for gold weapons; an advertisement weapon keeps the value it had, 0
    // in a new record.
    int m_UnlockGoldCost = 0;
    int m_UnlockAdCost = 0;
    int m_WatchAdCount = 0;
    std::string m_WeaponName;
    std::string m_Type;
    std::string m_UIname;

    // The names passed match the members, including the spelling m_UIname, which differs from
    // m_UiName in the other records.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Id", self.m_Id);
        field("m_Index", self.m_Index);
        field("m_IsUnlock", self.m_IsUnlock);
        field("m_IsNeedGold", self.m_IsNeedGold);
        field("m_UnlockGoldCost", self.m_UnlockGoldCost);
        field("m_UnlockAdCost", self.m_UnlockAdCost);
        field("m_WatchAdCount", self.m_WatchAdCount);
        field("m_WeaponName", self.m_WeaponName);
        field("m_Type", self.m_Type);
        field("m_UIname", self.m_UIname);
    }

private:
    void CopyRow();
    RecordPtr<TDWeaponFurit> m_Data;
};

// Describes a task and its reward only. Which task a slot shows and how many are finished is kept
// in the player record.
class TaskInfo : public IDataClass {
public:
    TaskInfo();
    void Init(RecordPtr<TDTask> data, bool init);
    void Reset();
    const RecordPtr<TDTask>& GetData() const { return m_Data; }
    int GetIndex() const { return m_Index; }
    int GetId() const { return m_Id; }
    const std::string& GetDescription() const { return m_Description; }
    const std::string& GetCollect() const { return m_Collect; }
    int GetCount() const { return m_Count; }
    // The kind of reward that TaskHandler pays: "Gold", "Weapon" or "Fruit".
    const std::string& GetType() const { return m_Type; }
    // An amount of gold, or the index of the weapon or item to unlock, depending on GetType().
    int GetReward() const { return m_Reward; }
    int GetWeaponId() const { return m_WeaponId; }
    int RecordKey() const { return m_Id; }
    int HandlerKey() const { return m_Index; }

    int m_Index = 0;
    int m_Id = 0;
    std::string m_Description;
    std::string m_Collect;
    int m_Count = 0;
    std::string m_Type;
    int m_Reward = 0;
    // Has no getter and is read as a public member.
    std::string m_UiName;
    int m_WeaponId = 0;

    // Lists the row values only, since a task record carries no claimed or finished flag.
    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Index", self.m_Index);
        field("m_Id", self.m_Id);
        field("m_Description", self.m_Description);
        field("m_Collect", self.m_Collect);
        field("m_Count", self.m_Count);
        field("m_Type", self.m_Type);
        field("m_Reward", self.m_Reward);
        field("m_UiName", self.m_UiName);
        field("m_WeaponId", self.m_WeaponId);
    }

private:
    // Copies the id and index too, so Init and Reset need no extra step for them.
    void CopyRow();
    RecordPtr<TDTask> m_Data;
};

// One prize of the lottery. The number of draws made is kept in the player record, not here.
class DrawInfo : public IDataClass {
public:
    DrawInfo();
    void Init(RecordPtr<TDDraw> data, bool init);
    void Reset();
    const RecordPtr<TDDraw>& GetData() const { return m_Data; }
    int GetIndex() const { return m_Index; }
    // The kind of prize, compared by DrawHandler with "Gold", "Weapon" and "Fruit".
    const std::string& GetReward() const { return m_Reward; }
    // 50 with the kind "Gold" pays 50 gold; 2 with "Weapon" opens the weapon whose index is 2.
    int GetNum() const { return m_Num; }
    int GetLevel() const { return m_Level; }
    // There is no separate id, so the index has to be unique among the cells for each one to be
    // found.
    int RecordKey() const { return m_Index; }
    int HandlerKey() const { return m_Index; }

    int m_Index = 0;
    std::string m_Reward;
    int m_Num = 0;
    int m_Level = 0;

    template <typename Self, typename Field>
    static void Fields(Self& self, Field&& field) {
        field("m_Index", self.m_Index);
        field("m_Reward", self.m_Reward);
        field("m_Num", self.m_Num);
        field("m_Level", self.m_Level);
    }

private:
    void CopyRow();
    // Shared link to the table row, null before Init and left out of Fields.
    RecordPtr<TDDraw> m_Data;
};

} // namespace QX
