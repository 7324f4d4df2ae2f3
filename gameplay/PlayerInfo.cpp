/*
 * Holds the player's progress and keeps it in agreement with the game's tables. A new record is
 * built by InitWithEmptyData; a loaded one goes through OnDataLoadFinish, which joins the saved
 * lists to the table rows, makes the helpers, sorts records by kind and then repairs single
 * values. Later steps rely on earlier ones, since they dereference records and helpers without
 * testing them. After that, the setters change a value, mark the data or the progress dirty for
 * saving and in some cases send an event. PlayerInfoMgr loads the record and then turns on
 * automatic saving.
 */
#include "gameplay/PlayerInfo.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "framework/EventID.h"
#include "framework/NumberParse.h"
#include "framework/TimeHelper.h"

namespace QX {
namespace {

// The rows give only the count. The records are blank at this point, which is why
// InitWithEmptyData passes true to the helpers while MakeHelpers, working on joined lists, passes
// false.
template <typename Info, typename Row>
std::vector<std::shared_ptr<Info>> OnePerRow(const std::vector<Row>& rows) {
    std::vector<std::shared_ptr<Info>> list;
    list.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) list.push_back(std::make_shared<Info>());
    return list;
}

// Joins a saved family list to its table rows by position: a missing list, an empty record
// and a row past the list's end get fresh records of their rows (their positions are
// returned); records past the table's end are kept for the day the table grows again.
template <typename Info, typename Row>
std::vector<std::size_t> JoinToRows(std::optional<std::vector<std::shared_ptr<Info>>>& saved,
                                    const std::vector<Row>& rows, const char* name) {
    if (!saved) saved.emplace();
    auto& list = *saved;
    if (list.empty() && !rows.empty())
        Log::w("{0} missing from the saved record: one fresh record per table row", name);
    std::vector<std::size_t> fresh;
    // Gaps inside the table's range are filled in place before empty records are erased. Erasing
    // first would shift the later records onto the wrong rows.
    for (std::size_t p = 0; p < list.size() && p < rows.size(); ++p) {
        if (list[p]) continue;
        Log::w("{0}[{1}] is empty in the saved record: a fresh record takes its place", name, p);
        list[p] = std::make_shared<Info>();
        list[p]->Init(rows[p], true);
        fresh.push_back(p);
    }
    if (std::erase_if(list, [](const std::shared_ptr<Info>& info) { return !info; }) > 0)
        Log::w("{0}: empty records past the table's end dropped", name);
    // With 12 rows and 10 saved records of which number 4 is empty, the result has 12 records and
    // the returned positions are 4, 10 and 11.
    if (list.size() < rows.size()) {
        if (!list.empty())
            Log::i("{0}: {1} saved records for {2} table rows, fresh records added", name, list.size(), rows.size());
        for (std::size_t p = list.size(); p < rows.size(); ++p) {
            list.push_back(std::make_shared<Info>());
            list.back()->Init(rows[p], true);
            fresh.push_back(p);
        }
    } else if (list.size() > rows.size()) {
        Log::w("{0}: {1} saved records for {2} table rows, the extra records are kept", name, list.size(), rows.size());
    }
    return fresh;
}

// Appends each record at a position that has a table row to the list of its kind.
template <typename Info>
void SortByKind(const std::vector<std::shared_ptr<Info>>& all, std::size_t rows,
                const std::vector<std::pair<std::string_view, std::vector<std::shared_ptr<Info>>*>>& kinds) {
    // Emptying the lists first lets the sort be repeated without doubling records. The lists share
    // their records with the full list, so a change through one is seen in the other. A type that
    // matches no kind ends up in no list.
    for (const auto& kind : kinds) kind.second->clear();
    for (std::size_t p = 0; p < rows && p < all.size(); ++p) {
        for (const auto& kind : kinds)
            if (all[p]->m_Type == kind.first) kind.second->push_back(all[p]);
    }
}

void WarnRepaired(std::string_view name, std::string_view was, std::string_view now) {
    Log::w("Saved value out of range, reset: {0} {1} -> {2}", name, was, now);
}

// The caller passes the verdict and this function only applies it. A value that already equals the
// replacement is left without a log line.
void RepairInt(std::string_view name, int& value, bool valid, int newValue) {
    if (valid || value == newValue) return;
    WarnRepaired(name, std::to_string(value), std::to_string(newValue));
    value = newValue;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

int TaskRowCount() { return static_cast<int>(TDTaskTable::GetTaskDataList().size()); }

} // namespace

// All records report their changes to the one recorder owned by PlayerInfoMgr.
PlayerInfo::PlayerInfo() { SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder); }

PlayerInfo::~PlayerInfo() = default;

void PlayerInfo::InitWithEmptyData() {
    const auto levelRows = TDLevelTable::GetLevelDataList();
    const auto fruitRows = TDWeaponFuritTable::GetFruitDataList();
    const auto weaponRows = TDWeaponFuritTable::GetWeaponDataList();
    const auto taskRows = TDTaskTable::GetTaskDataList();
    const auto drawRows = TDDrawTable::GetDrawDataList();

    // The full list must exist before its helper, which is built on the dereferenced list; the
    // same order holds for the other lists below.
    m_LevelInfoList = OnePerRow<LevelInfo>(levelRows);
    m_LevelInfoHelper = std::make_unique<LevelInfoHelper>(*m_LevelInfoList, true);

    m_FruitsInfoList.clear();
    m_VegetableList.clear();
    m_PizzaList.clear();
    m_SweetList.clear();
    m_FruitInfoList = OnePerRow<FruitInfo>(fruitRows);
    m_FruitInfoHelper = std::make_unique<FruitInfoHelper>(*m_FruitInfoList, true);
    m_VegetableInfoHelper = std::make_unique<FruitInfoHelper>(*m_FruitInfoList, true);
    m_PizzaInfoHelper = std::make_unique<FruitInfoHelper>(*m_FruitInfoList, true);
    m_SweetInfoHelper = std::make_unique<FruitInfoHelper>(*m_FruitInfoList, true);

    m_CommonInfoList.clear();
    m_SurvivalInfoList.clear();
    m_EpicInfoList.clear();
    m_LegendaryInfoList.clear();
    m_WeaponInfoList = OnePerRow<WeaponInfo>(weaponRows);
    m_CommonInfoHelper = std::make_unique<WeaponInfoHelper>(*m_WeaponInfoList, true);
    m_SurvivalInfoHelper = std::make_unique<WeaponInfoHelper>(*m_WeaponInfoList, true);
    m_EpicInfoHelper = std::make_unique<WeaponInfoHelper>(*m_WeaponInfoList, true);
    m_LegendaryInfoHelper = std::make_unique<WeaponInfoHelper>(*m_WeaponInfoList, true);

    m_TaskInfoList = OnePerRow<TaskInfo>(taskRows);
    m_TaskInfoHelper = std::make_unique<TaskInfoHelper>(*m_TaskInfoList, true);
    m_DrawInfoList = OnePerRow<DrawInfo>(drawRows);
    m_DrawInfoHelper = std::make_unique<DrawInfoHelper>(*m_DrawInfoList, true);

    m_TaskCount.assign(taskRows.size(), 0);
    // A slot of -1 means that no task is shown there; RepairSavedValues uses the same marker.
    m_CurrentTaskList.assign(static_cast<std::size_t>(m_TaskShowNum), -1);
    m_TaskObj.assign(static_cast<std::size_t>(m_TaskShowNum), {});
    m_DrawShowInfoList.clear();
    SetDataDirty();
}

// The steps build on one another: joining leaves no empty records, the helpers are made on the
// joined lists, and the repairs look weapons and items up through the helpers.
void PlayerInfo::OnDataLoadFinish() {
    const std::vector<std::size_t> freshItems = JoinListsToTables();
    MakeHelpers();
    RebuildKindLists();
    // The first three items are the starting ones. If one of them had to be created afresh, it is
    // unlocked here; fresh items at other positions are not.
    for (std::size_t p : freshItems)
        if (p < 3) m_FruitInfoHelper->UnlockNewFruit(m_FruitInfoList->at(p)->GetId(), false);
    m_DrawShowInfoList.clear();
    if (!m_DrawButtonInfoList) m_DrawButtonInfoList.emplace();
    m_DrawButtonInfoList->clear();
    // Missing entries are filled with true, meaning taken, so an incomplete record cannot hand out
    // rewards a second time.
    if (!m_TimeReward) {
        Log::w("m_TimeReward missing from the saved record: every play-time reward counts as taken");
        m_TimeReward.emplace();
    }
    while (m_TimeReward->size() < kTimeRewardCount) m_TimeReward->push_back(true);
    RepairSavedValues();
    m_LeaveTimeTimer.Post(this);
    SetDataDirty();
}

// Only the positions of fresh items are returned, because no other list needs a follow-up for its
// new records. The weapon indexes are repaired after the weapon join, when the records can be read
// without a null test.
std::vector<std::size_t> PlayerInfo::JoinListsToTables() {
    JoinToRows(m_LevelInfoList, TDLevelTable::GetLevelDataList(), "m_LevelInfoList");
    std::vector<std::size_t> freshItems =
        JoinToRows(m_FruitInfoList, TDWeaponFuritTable::GetFruitDataList(), "m_FruitInfoList");
    JoinToRows(m_WeaponInfoList, TDWeaponFuritTable::GetWeaponDataList(), "m_WeaponInfoList");
    RepairDuplicateWeaponIndexes();
    JoinToRows(m_TaskInfoList, TDTaskTable::GetTaskDataList(), "m_TaskInfoList");
    JoinToRows(m_DrawInfoList, TDDrawTable::GetDrawDataList(), "m_DrawInfoList");
    return freshItems;
}

// Weapon records keep their saved values at a load, so a saved index can repeat another's;
// a record with a repeated index that is not its row's takes its row's index.
void PlayerInfo::RepairDuplicateWeaponIndexes() {
    const auto rows = TDWeaponFuritTable::GetWeaponDataList();
    WeaponList& weapons = *m_WeaponInfoList;
    const std::size_t joined = std::min(rows.size(), weapons.size());
    std::map<int, int> uses;
    for (std::size_t p = 0; p < joined; ++p) ++uses[weapons[p]->m_Index];
    for (std::size_t p = 0; p < joined; ++p) {
        int& index = weapons[p]->m_Index;
        // With row indexes 0, 1, 2 and saved indexes 0, 1, 1, the second weapon keeps 1 because it
        // is its row's own, and the third takes 2. A weapon that is the only one left with an
        // index keeps it, even if its row says otherwise.
        if (uses[index] < 2 || index == rows[p]->index()) continue;
        WarnRepaired("m_WeaponInfoList",
                     "weapon " + std::to_string(weapons[p]->m_Id) + " index " + std::to_string(index),
                     std::to_string(rows[p]->index()));
        // index is a reference into the record, so the count of the old value must go down before
        // the new value is written.
        --uses[index];
        index = rows[p]->index();
    }
}

void PlayerInfo::MakeHelpers() {
    if (!m_LevelInfoHelper) m_LevelInfoHelper = std::make_unique<LevelInfoHelper>(*m_LevelInfoList, false);
    if (!m_FruitInfoHelper) {
        FruitList& fruits = *m_FruitInfoList;
        m_FruitInfoHelper = std::make_unique<FruitInfoHelper>(fruits, false);
        m_VegetableInfoHelper = std::make_unique<FruitInfoHelper>(fruits, false);
        m_PizzaInfoHelper = std::make_unique<FruitInfoHelper>(fruits, false);
        m_SweetInfoHelper = std::make_unique<FruitInfoHelper>(fruits, false);
    }
    // InitWithEmptyData does not create m_WeaponInfoHelper, although RepairSavedValues needs it.
    // If this runs on such a record, the block makes that helper and replaces the four others.
    if (!m_WeaponInfoHelper) {
        WeaponList& weapons = *m_WeaponInfoList;
        m_WeaponInfoHelper = std::make_unique<WeaponInfoHelper>(weapons, false);
        m_CommonInfoHelper = std::make_unique<WeaponInfoHelper>(weapons, false);
        m_SurvivalInfoHelper = std::make_unique<WeaponInfoHelper>(weapons, false);
        m_EpicInfoHelper = std::make_unique<WeaponInfoHelper>(weapons, false);
        m_LegendaryInfoHelper = std::make_unique<WeaponInfoHelper>(weapons, false);
    }
    if (!m_TaskInfoHelper) m_TaskInfoHelper = std::make_unique<TaskInfoHelper>(*m_TaskInfoList, false);
    if (!m_DrawInfoHelper) m_DrawInfoHelper = std::make_unique<DrawInfoHelper>(*m_DrawInfoList, false);
}

void PlayerInfo::RebuildKindLists() {
    SortByKind(*m_FruitInfoList, TDWeaponFuritTable::GetFruitDataList().size(),
               {{"Fruit", &m_FruitsInfoList},
                {"Vegetable", &m_VegetableList},
                {"Pizza", &m_PizzaList},
                {"Sweet", &m_SweetList}});
    // The comparison is case-sensitive, so "epic" and "legendary" must stay as the records spell
    // them, even though the shop's tab word is "Epic".
    SortByKind(*m_WeaponInfoList, TDWeaponFuritTable::GetWeaponDataList().size(),
               {{"Common", &m_CommonInfoList},
                {"Survival", &m_SurvivalInfoList},
                {"epic", &m_EpicInfoList},
                {"legendary", &m_LegendaryInfoList}});
}

void PlayerInfo::RepairSavedValues() {
    const WeaponList& weapons = *m_WeaponInfoList;
    // A weapon in use that no longer exists is replaced by the first weapon, or by 0 when there
    // are no weapons at all.
    RepairInt("m_UseWeaponId", m_UseWeaponId, m_WeaponInfoHelper->GetInfoByKey(m_UseWeaponId) != nullptr,
              weapons.empty() ? 0 : weapons.front()->GetIndex());

    RepairInt("m_GoldCount", m_GoldCount, m_GoldCount >= 0, 0);
    const int taskRows = TaskRowCount();
    // The number of shown tasks may not exceed the number of slots, because slots are read with a
    // checked index. If the reset number still needs more slots than were saved, the whole list
    // starts over with empty ones.
    if (!InRange(m_TaskShowNum, 0, static_cast<int>(m_CurrentTaskList.size()))) {
        RepairInt("m_TaskShowNum", m_TaskShowNum, false, kTaskShowNum);
        if (m_CurrentTaskList.size() < static_cast<std::size_t>(m_TaskShowNum)) {
            WarnRepaired("m_CurrentTaskList", std::to_string(m_CurrentTaskList.size()) + " slots", "empty slots");
            m_CurrentTaskList.assign(static_cast<std::size_t>(m_TaskShowNum), -1);
        }
    }
    // Runs after the slot list has its final size. A slot naming a task beyond the table is
    // emptied; with no task rows, that applies to every slot not already -1.
    for (int& slot : m_CurrentTaskList)
        RepairInt("m_CurrentTaskList", slot, slot == -1 || InRange(slot, 0, taskRows - 1), -1);
    // Counters are matched to tasks by position, so new ones go at the end and surplus ones stay
    // where they are.
    if (m_TaskCount.size() < static_cast<std::size_t>(taskRows)) {
        Log::i("m_TaskCount: {0} saved counters for {1} tasks, counters from 0 added", m_TaskCount.size(), taskRows);
        m_TaskCount.resize(static_cast<std::size_t>(taskRows), 0);
    } else if (m_TaskCount.size() > static_cast<std::size_t>(taskRows)) {
        Log::w("m_TaskCount: {0} saved counters for {1} tasks, the extra counters are kept", m_TaskCount.size(),
               taskRows);
    }
    // std::max keeps the upper bound at 0 for an empty table, so that index 0 still passes.
    RepairInt("m_TaskIndex", m_TaskIndex, InRange(m_TaskIndex, 0, std::max(taskRows - 1, 0)), 0);
    RepairInt("m_SigninDay", m_SigninDay, InRange(m_SigninDay, 0, 6), 0);
    RepairInt("m_StarCount", m_StarCount, InRange(m_StarCount, 0, 6), 0);
    RepairInt("m_DrawCount", m_DrawCount, InRange(m_DrawCount, 0, 3), 0);
    // The mode comes from a saved number, which may match neither enum value.
    if (m_ModeType != ModeType::Normal && m_ModeType != ModeType::Aggresive) {
        WarnRepaired("m_ModeType", std::to_string(static_cast<int>(m_ModeType)), "0");
        m_ModeType = ModeType::Normal;
    }

    // An empty kind accepts items of any type, as this list mixes them all.
    RepairUsedItems(m_UsedFruitInfoList, "m_UsedFruitInfoList", {});
    RepairUsedItems(m_UsedFruitsInfoList, "m_UsedFruitsInfoList", "Fruit");
    RepairUsedItems(m_UsedVegetableInfoList, "m_UsedVegetableInfoList", "Vegetable");
    RepairUsedItems(m_UsedSweetInfoList, "m_UsedSweetInfoList", "Sweet");
    RepairUsedItems(m_UsedPizzaInfoList, "m_UsedPizzaInfoList", "Pizza");
}

// A saved used item is a copy: it must name an item record (of the list's kind), and it
// takes that record's indexes and names when they differ.
void PlayerInfo::RepairUsedItems(std::optional<FruitList>& list, const char* name, std::string_view kind) {
    if (!list) return;
    std::set<int> seen;
    std::erase_if(*list, [&](const std::shared_ptr<FruitInfo>& copy) {
        std::shared_ptr<FruitInfo> record = copy ? m_FruitInfoHelper->GetInfoByKey(copy->GetId()) : nullptr;
        // The first test also catches an empty entry, since its lookup is skipped and gives null.
        // Everything after it can therefore use both copy and record.
        if (!record || (!kind.empty() && record->GetType() != kind)) {
            WarnRepaired(name, copy ? "item " + std::to_string(copy->GetId()) : "empty item", "dropped");
            return true;
        }
        // insert reports false for an id already seen, so the first entry of an item stays and
        // later ones are dropped. The set belongs to this one list; the same item may stand in the
        // mixed list and in its kind's list.
        if (!seen.insert(copy->GetId()).second) {
            WarnRepaired(name, "item " + std::to_string(copy->GetId()) + " again", "dropped");
            return true;
        }
        if (!copy->SameTableValues(*record)) {
            WarnRepaired(name, "item " + std::to_string(copy->GetId()) + " " + copy->GetFruitName(),
                         record->GetFruitName());
            copy->TakeTableValues(*record);
        }
        return false;
    });
}

int PlayerInfo::UnlockedCount(const WeaponList& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& info) { return info->GetIsUnlock(); }));
}

// count may be negative for spending. The sum is taken in 64 bits and clamped to the int range
// from 0: 30 with -50 gives 0, and 2147483600 with 100 gives 2147483647. The new amount is stored
// before the events go out, so listeners read the current gold.
void PlayerInfo::AddGoldCount(int count) {
    const std::int64_t sum = static_cast<std::int64_t>(m_GoldCount) + count;
    m_GoldCount = sum > 0 ? static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())) : 0;
    EventSystem& bus = EventSystem::S();
    // A kind asks for attention while it has at most 8 used items and the gold reaches its
    // threshold. At 1200 gold, 9 fruits and 8 vegetables trigger the hint through the vegetables;
    // 9 of each would leave it off, as pizza needs 1500. The hint is sent again on later calls
    // while this holds.
    const bool itemTip = (SizeOf(m_UsedFruitsInfoList) <= 8 && m_GoldCount >= 500) ||
                         (SizeOf(m_UsedVegetableInfoList) <= 8 && m_GoldCount >= 1000) ||
                         (SizeOf(m_UsedPizzaInfoList) <= 8 && m_GoldCount >= 1500) ||
                         (SizeOf(m_UsedSweetInfoList) <= 8 && m_GoldCount >= 2000);
    if (itemTip) bus.Send(EventID::ShowFruitPoint);
    const bool weaponTip =
        (GetCommonCount() <= 8 && m_GoldCount >= 500) || (GetSurvivalCount() <= 8 && m_GoldCount >= 1000) ||
        (GetEpicCount() <= 8 && m_GoldCount >= 1500) || (GetLegendaryCount() <= 8 && m_GoldCount >= 2000);
    if (weaponTip) bus.Send(EventID::ShowWeaponPoint);
    bus.Send(EventID::RefreshGold);
    SetProgressDirty();
}

// A stored 0 stands for no level yet and becomes 1 on the first read, so this getter can change
// the record.
int PlayerInfo::GetCurrentLevel() {
    if (m_CurrentLevel == 0) m_CurrentLevel = 1;
    return m_CurrentLevel;
}

void PlayerInfo::SetCurrentLevel(int level) {
    m_CurrentLevel = level;
    SetProgressDirty();
}

// The score stops at the aim. As it rises by one at a time, it meets the gift score once per run,
// so the gift is requested a single time until the score is reset.
void PlayerInfo::AddScore(int aimScore, int giftScore) {
    if (m_CurrentScore >= aimScore) return;
    ++m_CurrentScore;
    if (m_CurrentScore == giftScore) EventSystem::S().Send(EventID::CreatGift);
}

// Stars run from 1 to 6 and then start again at 1; 0 occurs only before the first star.
// SetSignInDay differs in that it wraps to 0, giving seven values.
void PlayerInfo::AddStarCount() {
    m_StarCount = m_StarCount < 6 ? m_StarCount + 1 : 1;
    SetDataDirty();
}

void PlayerInfo::SetBestScore(int score) {
    if (score > m_BestScore) m_BestScore = score;
    SetDataDirty();
}

void PlayerInfo::SetModeType(ModeType type) {
    m_ModeType = type;
    SetDataDirty();
}

// The text is stored before ChangeMode is sent, so listeners that read it get the new one.
void PlayerInfo::SetCurrentType(std::string type) {
    m_CurrentType = std::move(type);
    SetDataDirty();
    EventSystem::S().Send(EventID::ChangeMode);
}

// Looks at the record two below the level number: for level 5 that is position 3, the fourth
// record. The text found also replaces the stored one. For level 1, or past the end of the list,
// the stored text is returned unchanged.
std::optional<std::string> PlayerInfo::GetCurrentType() {
    const int position = m_CurrentLevel - 2;
    Log::e(std::to_string(position));
    const auto& levels = *m_LevelInfoList;
    if (position >= 0 && static_cast<std::size_t>(position) < levels.size())
        m_CurrentType = levels[position]->GetType();
    return m_CurrentType;
}

void PlayerInfo::SetTodayDay(int day) {
    m_Day = day;
    SetDataDirty();
}

void PlayerInfo::SetSignInDay() {
    m_SigninDay = m_SigninDay < 6 ? m_SigninDay + 1 : 0;
    SetProgressDirty();
}

void PlayerInfo::SetIsGetSigninReward(bool value) {
    m_IsGetSigninReward = value;
    SetProgressDirty();
}

// OnDataLoadFinish makes sure the list exists and is long enough. An index outside it, including a
// negative one that turns into a huge unsigned value, throws from at().
bool PlayerInfo::GetTimeReward(int index) const { return m_TimeReward->at(static_cast<std::size_t>(index)); }

void PlayerInfo::SetTimeReward(int index, bool value) {
    m_TimeReward->at(static_cast<std::size_t>(index)) = value;
    SetProgressDirty();
}

void PlayerInfo::SetTimeShow(int time) {
    m_TimeShow = time;
    SetDataDirty();
}

void PlayerInfo::SetTimeSum(int time) {
    m_TimeSum = time;
    SetDataDirty();
}

void PlayerInfo::SetIsTaskReward(bool value) {
    m_IsGetTaskReward = value;
    SetProgressDirty();
}

// The time is kept as text, which CheckLeaveTime parses back into a number.
void PlayerInfo::ResetLeaveTime() {
    m_LeaveTime = std::to_string(Helper::GetCurrentTimeSecond());
    SetDataDirty();
}

// Measures the time since the stored moment and then restarts it, so a second call counts from
// this one. If the clock went back, say from 1000 to 940, the result is -60 while m_OfflineTime is
// held at 0. A missing or unreadable time counts as no absence.
std::int64_t PlayerInfo::CheckLeaveTime() {
    const std::optional<std::int64_t> left = m_LeaveTime ? TryParseInt64(*m_LeaveTime) : std::nullopt;
    const std::int64_t d = left ? Helper::GetCurrentTimeSecond() - *left : 0;
    m_OfflineTime = d < 0 ? 0 : static_cast<int>(std::min<std::int64_t>(d, std::numeric_limits<int>::max()));
    SetDataDirty();
    ResetLeaveTime();
    return d;
}

// Index 0 is turned into 1 on reading. Together with SetTaskIndex this makes a loop: with 20
// tasks, setting 20 stores 0, and the next read gives 1, so the first row is not visited again.
int PlayerInfo::GetTaskIndex() {
    if (m_TaskIndex == 0) m_TaskIndex = 1;
    return m_TaskIndex;
}

void PlayerInfo::SetTaskIndex(int i) {
    m_TaskIndex = i < TaskRowCount() ? i : 0;
    SetDataDirty();
}

// The result can be -1 for an empty slot, so callers must test it before using it as a task
// position.
int PlayerInfo::GetCurrentTaskId(int index) const { return m_CurrentTaskList.at(static_cast<std::size_t>(index)); }

void PlayerInfo::SetCurrentTaskId(int index, int id) {
    m_CurrentTaskList.at(static_cast<std::size_t>(index)) = id;
    SetDataDirty();
}

// A record without counters answers 0 for any index; otherwise the index must lie within the list
// or at() throws.
int PlayerInfo::GetTaskCount(int index) const {
    return m_TaskCount.empty() ? 0 : m_TaskCount.at(static_cast<std::size_t>(index));
}

// Adds to the counter despite its name, and a num of 0 counts as one: from 4, a num of 0 gives 5
// and a num of 3 gives 7.
void PlayerInfo::SetTaskCount(int index, int num) {
    m_TaskCount.at(static_cast<std::size_t>(index)) += num == 0 ? 1 : num;
    SetDataDirty();
}

void PlayerInfo::SetFinishTaskNum() {
    ++m_FinishTask;
    // Each full seven earns a new box; the flag then tells whether that one was opened.
    if (m_FinishTask % kTasksPerBox == 0) m_IsGetTaskReward = false;
    // Sent after the count and the box flag are settled, so listeners see both in their final
    // state.
    EventSystem::S().Send(EventID::CheckTaskJD);
    SetProgressDirty();
}

void PlayerInfo::SetTaskObj(int index, engine::GameObject* obj) {
    m_TaskObj.at(static_cast<std::size_t>(index)) = obj;
    SetDataDirty();
}

engine::GameObject* PlayerInfo::GetTaskObj(int index) const {
    return m_TaskObj.at(static_cast<std::size_t>(index)).get();
}

// The id is stored without checking that such a weapon exists; that check is made when a record is
// loaded.
void PlayerInfo::SetUseWeaponId(int useWeaponId) {
    m_UseWeaponId = useWeaponId;
    SetDataDirty();
}

void PlayerInfo::SetUnlockWeaponCount() {
    ++m_UnlockWeaponCount;
    SetDataDirty();
}

// info must not be null. The hint event goes out first, even for an item that is already in the
// list and before a new one is added.
void PlayerInfo::AddUsedFruitInfo(const std::shared_ptr<FruitInfo>& info) {
    EventSystem::S().Send(EventID::ShowFruitPoint);
    if (!m_UsedFruitInfoList) {
        // emplace replaces what an optional holds, so when the mixed list is missing, the four
        // kind lists start empty along with it.
        m_UsedFruitInfoList.emplace();
        m_UsedFruitsInfoList.emplace();
        m_UsedVegetableInfoList.emplace();
        m_UsedSweetInfoList.emplace();
        m_UsedPizzaInfoList.emplace();
    }
    const bool known = std::any_of(m_UsedFruitInfoList->begin(), m_UsedFruitInfoList->end(),
                                   [&](const auto& used) { return used->GetId() == info->GetId(); });
    // Items are compared by id, not by pointer, because entries from a saved record are separate
    // copies. A new item's pointer goes into the mixed list and the list of its kind, so both
    // share one record.
    if (!known) {
        m_UsedFruitInfoList->push_back(info);
        const std::pair<std::string_view, std::optional<FruitList>*> kinds[] = {{"Fruit", &m_UsedFruitsInfoList},
                                                                                {"Vegetable", &m_UsedVegetableInfoList},
                                                                                {"Pizza", &m_UsedPizzaInfoList},
                                                                                {"Sweet", &m_UsedSweetInfoList}};
        for (const auto& [kind, list] : kinds) {
            if (info->GetType() != kind) continue;
            // A loaded record can have the mixed list and still lack this kind's list.
            if (!*list) list->emplace();
            (*list)->push_back(info);
        }
    }
    SetDataDirty();
}

void PlayerInfo::AddUnlockFruitCount() {
    // The count stops at the number of items, so repeated calls cannot carry it past the total.
    m_UnlockFruitCount = std::min(m_UnlockFruitCount + 1, GetAllFruitCount());
    SetDataDirty();
}

PlayerInfo::LeaveTimeTimer::~LeaveTimeTimer() {
    // The timer calls back through a plain pointer to the owner, so it must be cancelled before
    // the owner goes. At shutdown the engine may already be gone, in which case there is nothing
    // left to cancel.
    if (m_Id > 0 && engine::Engine::TryCurrent()) Timer::Cancel(m_Id);
}

void PlayerInfo::LeaveTimeTimer::Post(PlayerInfo* owner) {
    // Posting again, for example after another load, first cancels the running timer so that two
    // never tick for the same owner. Without a Timer the id becomes -1, which the tests for a
    // positive id treat as nothing posted.
    if (m_Id > 0) Timer::Cancel(m_Id);
    Timer* timer = Timer::S();
    m_Id = timer ? timer->Post2Really(Run<int>(owner, &PlayerInfo::OnLeaveTimeTick), kLeaveTimeInterval, -1) : -1;
}

PlayerInfoMgr::PlayerInfoMgr() {
    // Loading comes before automatic saving is enabled, so that saving starts from the loaded
    // record and not from one still being set up.
    Load();
    EnableAutoSave();
}

} // namespace QX
