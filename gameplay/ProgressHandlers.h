#pragma once
// The view models of the progress records (one per record, made by the family's helper)
// and the helpers that keep a family's saved list with its record and handler maps.
#include <memory>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/Run.h"
#include "gameplay/ProgressRecords.h"

namespace QX {

// What the list cells of the screens bind to: the record, three listener slots and the
// display strings, with empty hooks that a family may fill.
template <typename Info>
class ProgressHandler {
public:
    explicit ProgressHandler(std::shared_ptr<Info> info) : m_Info(std::move(info)) {}
    virtual ~ProgressHandler() = default;

    const std::shared_ptr<Info>& info() const { return m_Info; }
    void SetInfo(std::shared_ptr<Info> info) { m_Info = std::move(info); }

    const std::string& GetDisplayEffectValue(bool currency) const {
        return currency ? m_DisplayEffectValueCurrency : m_DisplayEffectValue;
    }
    void FireActionStateUpdateEvent() { Fire(On_ActionStateUpdateEvent); }
    void FireValueUpdateEvent() { Fire(On_ValueUpdateEvent); }
    void FirePriceUpdateEvent() { Fire(On_PriceUpdateEvent); }
    void InitValue() {
        CalculateValue();
        DoUpdateDisplayString();
        OnHandlerInit();
    }
    void UpdateDisplayString() { DoUpdateDisplayString(); }

    Run<> On_ActionStateUpdateEvent;
    Run<> On_ValueUpdateEvent;
    Run<> On_PriceUpdateEvent;
    Run<int> On_SkillTimeTickEvent;
    std::string m_DisplayEffectValue;
    std::string m_DisplayEffectValueCurrency;

protected:
    virtual void CalculateValue() {}
    virtual void DoUpdateDisplayString() {}
    virtual void OnHandlerInit() {}
    static void Fire(const Run<>& listener) {
        if (listener) listener();
    }

    std::shared_ptr<Info> m_Info;
};

class LevelHandler : public ProgressHandler<LevelInfo> {
public:
    using ProgressHandler::ProgressHandler;
    bool OnProcessClickAction() { return true; }
};

class FruitHandler : public ProgressHandler<FruitInfo> {
public:
    using ProgressHandler::ProgressHandler;
    bool isUnlock() const { return m_Info->GetIsUnlock(); }
    // Locked, and either advertisements still to watch or gold enough for the price.
    bool isActionAble() const;
    // Buys a locked gold item the player can pay for, at the record's own price.
    void ProcessClickAction();
    // A watched advertisement counts one towards the item's cost; an advertisement cut short
    // or not rewarded only shows a toast.
    void ADShowResult(bool isShowSuccess, bool isRewardSuccess, const std::string& rewardID);
};

class WeaponHandler : public ProgressHandler<WeaponInfo> {
public:
    using ProgressHandler::ProgressHandler;
    bool isUnlock() const { return m_Info->GetIsUnlock(); }
    // The equipped weapon.
    bool isUsed() const;
    // Unlocked (it can be equipped), or advertisements still to watch, or gold enough.
    bool isActionAble() const;
    // Equips an unlocked weapon, or buys a locked gold one (which equips it); nothing for the
    // equipped weapon or a locked advertisement weapon.
    void ProcessClickAction();
    // As for items; a completed unlock equips the weapon and plays the cell's effect.
    void ADShowResult(bool isShowSuccess, bool isRewardSuccess, const std::string& rewardID);
    // Plays the cell's unlock effect (EfeectEvent) when a cell subscribed to it.
    void FireEffect();
    // The weapon family's value update also plays the effect.
    void FireValueUpdateEvent() {
        ProgressHandler::FireValueUpdateEvent();
        FireEffect();
    }

    Run<> On_UnlockUpdateEvent;
    Run<> EfeectEvent;
};

class TaskHandler : public ProgressHandler<TaskInfo> {
public:
    using ProgressHandler::ProgressHandler;
    bool OnProcessClickAction() { return true; }
    bool isActionAble() const { return true; }
    // Claims the task of slot `i` (its cell is `button`): the gold light flies to the
    // screen's gold counter, the cell slides out (then FinishTask), the slot takes the next
    // task and the reward is paid. Whether the task is finished is the cell's to check.
    void ProcessClickAction(int i, engine::Transform* button);

    static constexpr float kGoldLightTime = 0.8f;
    static constexpr float kSlideOutTime = 0.2f;
    static constexpr float kSlideAwayTime = 0.8f;
};

class DrawHandler : public ProgressHandler<DrawInfo> {
public:
    using ProgressHandler::ProgressHandler;
    bool OnProcessClickAction() { return true; }
    // Fewer than three draws made in the open lottery.
    bool isActionAble() const;
    // Counts a draw and pays the cell's prize: gold, a weapon's unlock flag, or an item's
    // unlock (one advertisement towards an advertisement item).
    void ProcessClickAction();
};

// A family's saved list (the player record's own list object), its records by record key
// and a handler per record by handler key.
template <typename Info, typename Handler>
class ProgressHelper {
public:
    using InfoList = std::vector<std::shared_ptr<Info>>;

    const InfoList& infoList() const { return m_InfoList; }
    // The records that have a table row: the list's first ones, up to the table's length.
    int JoinedCount() const { return static_cast<int>(m_Joined); }
    std::shared_ptr<Info> GetInfoByKey(int key) const {
        auto found = m_InfoMap.find(key);
        return found == m_InfoMap.end() ? nullptr : found->second;
    }
    std::shared_ptr<Handler> GetHandlerByKey(int key) const {
        auto found = m_HandlerMap.find(key);
        return found == m_HandlerMap.end() ? nullptr : found->second;
    }

protected:
    explicit ProgressHelper(InfoList& infoList) : m_InfoList(infoList) {}

    // Fills the record at each position from the row at the same position, as far as both
    // go; records past the table's end keep their values and stay out of the maps.
    template <typename Rows, typename Fill>
    void FillByPosition(const Rows& rows, Fill fill) {
        m_Joined = std::min(m_InfoList.size(), rows.size());
        for (std::size_t p = 0; p < m_Joined; ++p) fill(*m_InfoList[p], rows[p]);
    }
    void CreateMaps() {
        for (std::size_t p = 0; p < m_Joined; ++p) {
            const std::shared_ptr<Info>& info = m_InfoList[p];
            m_InfoMap.emplace(info->RecordKey(), info);
            m_HandlerMap.emplace(info->HandlerKey(), std::make_shared<Handler>(info));
        }
    }

    InfoList& m_InfoList;

private:
    std::size_t m_Joined = 0;
    std::unordered_map<int, std::shared_ptr<Info>> m_InfoMap;
    std::unordered_map<int, std::shared_ptr<Handler>> m_HandlerMap;
};

class LevelInfoHelper : public ProgressHelper<LevelInfo, LevelHandler> {
public:
    LevelInfoHelper(InfoList& infoList, bool init);
    // The handler of the level with that number, or none.
    std::shared_ptr<LevelHandler> GetLevelHandlerByIndex(int index) const { return GetHandlerByKey(index); }
};

class FruitInfoHelper : public ProgressHelper<FruitInfo, FruitHandler> {
public:
    // Refills every record from its row; a new record's set-up also unlocks the first three.
    FruitInfoHelper(InfoList& infoList, bool init);
    std::shared_ptr<FruitHandler> GetFruitHandlerByIndex(int index) const { return GetHandlerByKey(index); }
    void UnlockNewFruit(int Id, bool force);
};

class WeaponInfoHelper : public ProgressHelper<WeaponInfo, WeaponHandler> {
public:
    // A new record's set-up fills every record from its row and unlocks the first weapon; a
    // load only links the rows, keeping the saved values.
    WeaponInfoHelper(InfoList& infoList, bool init);
    std::shared_ptr<WeaponHandler> GetWeaponHandlerByIndex(int index) const { return GetHandlerByKey(index); }
    void UnlockNewWeapon(int Id, bool force);
    void UseWeapon(int Id);
    // Every record takes its row's values again; the first weapon is unlocked and equipped.
    void ResetAllInfo();
};

class TaskInfoHelper : public ProgressHelper<TaskInfo, TaskHandler> {
public:
    TaskInfoHelper(InfoList& infoList, bool init);
    std::shared_ptr<TaskHandler> GetTaskHandlerByIndex(int index) const { return GetHandlerByKey(index); }
};

class DrawInfoHelper : public ProgressHelper<DrawInfo, DrawHandler> {
public:
    DrawInfoHelper(InfoList& infoList, bool init);
    std::shared_ptr<DrawHandler> GetDrawHandlerByIndex(int index) const { return GetHandlerByKey(index); }
};

} // namespace QX
