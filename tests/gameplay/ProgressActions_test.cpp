// What the shop cells, the task cells and the lottery cells do to the player record.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/EventID.h"
#include "gameplay/PlayerInfo.h"
#include "tests/support/PlayerRecordFixture.h"

namespace QX {
namespace {

// Drives the shop, task and lottery handlers of one player record directly, with
// ProcessClickAction in the place of a click, then checks the record's gold, unlock flags and
// counters and the events that were sent. Handlers are fetched by index from the record's info
// helpers, while prices, gold and prizes are written straight into the record's fields beforehand.
// The events gather in m_Sent, which a whole test shares, so it is cleared, directly or through
// SetGold, before a step whose events are counted or compared.
class ProgressActionsTest : public test::PlayerRecordTest {
protected:
    std::shared_ptr<FruitHandler> Item(int index) {
        return m_Player.GetFruitInfoHelper()->GetFruitHandlerByIndex(index);
    }
    std::shared_ptr<WeaponHandler> Weapon(int index) {
        return m_Player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(index);
    }
    // Writes the field instead of paying gold in, and drops the events seen so far, so that what a
    // test reads next comes from the action alone.
    void SetGold(int gold) {
        m_Player.m_GoldCount = gold;
        m_Sent.clear();
    }
    int Sent(EventID id) const { return static_cast<int>(std::count(m_Sent.begin(), m_Sent.end(), id)); }

    PlayerInfoMgr m_Owner;
    PlayerInfo& m_Player = Player();
    test::SentEvents m_Events{EventID::RefreshGold,    EventID::ShowFruitPoint, EventID::ShowWeaponPoint,
                              EventID::UnLockNewFruit, EventID::UseWeapon,      EventID::CheckTaskJD,
                              EventID::TaskPointClose, EventID::FinishTask};
    // Must stay below m_Events: members are initialised in declaration order, and this one binds
    // to a list inside it.
    std::vector<EventID>& m_Sent = m_Events.sent;
};

TEST_F(ProgressActionsTest, GoldBuysAnItemOrAWeaponAtItsExactPriceAndNotOneShort) {
    struct Case {
        const char* what;
        int goldOverPrice;
        bool bought;
    };
    for (const Case& c : {Case{"one short", -1, false}, Case{"exact", 0, true}}) {
        SCOPED_TRACE(c.what);
        // The two passes share one record, so each takes an item and a weapon of its own;
        // otherwise the first pass could change what the second one finds.
        auto item = Item(c.bought ? 10 : 11);
        SetGold(item->info()->GetGoldCost() + c.goldOverPrice);
        item->ProcessClickAction();
        EXPECT_EQ(item->info()->GetIsUnlock(), c.bought);
        EXPECT_EQ(m_Player.GetGoldCount(), c.bought ? 0 : item->info()->GetGoldCost() - 1);
        if (c.bought) {
            // An unlocked item is appended to the used list of its kind; item 10 belongs to the
            // vegetables, as item 30 further down belongs to the sweets.
            EXPECT_EQ(m_Player.m_UsedVegetableInfoList->back(), item->info());
            // Comparing the whole list fixes the order of the events and rules out extra ones,
            // which Sent() would not notice.
            EXPECT_EQ(m_Sent,
                      (std::vector<EventID>{EventID::RefreshGold, EventID::ShowFruitPoint, EventID::UnLockNewFruit}));
        } else {
            EXPECT_TRUE(m_Sent.empty());
        }

        auto weapon = Weapon(c.bought ? 12 : 13);
        // The item has already spent or left over some gold, so the purse is set anew from the
        // weapon's own price.
        SetGold(weapon->info()->GetGoldCost() + c.goldOverPrice);
        int effects = 0;
        weapon->EfeectEvent = QX::Run<>([&effects] { ++effects; });
        weapon->ProcessClickAction();
        EXPECT_EQ(weapon->info()->GetIsUnlock(), c.bought);
        EXPECT_EQ(weapon->isUsed(), c.bought) << "a bought weapon is equipped";
        EXPECT_EQ(effects, c.bought ? 1 : 0);
        EXPECT_EQ(m_Player.GetGoldCount(), c.bought ? 0 : weapon->info()->GetGoldCost() - 1);
    }
    // The count stands at 1 before any purchase, so 2 means that only the weapon bought at its
    // exact price was added.
    EXPECT_EQ(m_Player.m_UnlockWeaponCount, 2);
}

TEST_F(ProgressActionsTest, AnUnlockedWeaponIsEquippedWithoutGoldAndTheEquippedOneDoesNothing) {
    // Setting the flag by hand goes round the purchase, which is why the unlock count is still 1
    // at the end.
    m_Player.m_WeaponInfoList->at(4)->m_IsUnlock = true;
    SetGold(3);
    Weapon(4)->ProcessClickAction();
    EXPECT_TRUE(Weapon(4)->isUsed());
    EXPECT_EQ(m_Player.GetGoldCount(), 3);
    EXPECT_EQ(m_Sent, (std::vector<EventID>{EventID::UseWeapon}));
    // Cleared so that the second click, now on the equipped weapon, is judged by its own events.
    m_Sent.clear();
    Weapon(4)->ProcessClickAction();
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_EQ(m_Player.m_UnlockWeaponCount, 1) << "equipping counts no unlock";
}

TEST_F(ProgressActionsTest, WatchedAdvertisementsUnlockAtTheirCostAndCutShortOnesCountNothing) {
    auto item = Item(14);
    // Turns the gold price into an advertisement price of two; the flag is named differently on
    // items and weapons.
    item->info()->m_NeedGold = false;
    item->info()->m_UnlockAdCost = 2;
    auto weapon = Weapon(20);
    weapon->info()->m_IsNeedGold = false;
    weapon->info()->m_UnlockAdCost = 2;
    int effects = 0;
    weapon->EfeectEvent = QX::Run<>([&effects] { ++effects; });

    item->ProcessClickAction();
    weapon->ProcessClickAction();
    EXPECT_EQ(item->info()->GetWatchAdCost(), 0) << "an advertisement price is never paid by a click";
    EXPECT_EQ(weapon->info()->GetWatchAdCost(), 0);

    // Both flags have to be true for an advertisement to count. The item gets the second one false
    // and the weapon the first one, so both halves are tried.
    item->ADShowResult(true, false, "item");
    weapon->ADShowResult(false, true, "weapon");
    EXPECT_EQ(item->info()->GetWatchAdCost(), 0);
    EXPECT_EQ(weapon->info()->GetWatchAdCost(), 0);

    // The first of two needed advertisements: progress is 1 of 2, so both stay locked, yet the
    // weapon's callback already runs. It fires for each counted advertisement and not just for the
    // unlock.
    item->ADShowResult(true, true, "item");
    weapon->ADShowResult(true, true, "weapon");
    EXPECT_FALSE(item->info()->GetIsUnlock());
    EXPECT_FALSE(weapon->info()->GetIsUnlock());
    EXPECT_EQ(effects, 1);
    item->ADShowResult(true, true, "item");
    weapon->ADShowResult(true, true, "weapon");
    EXPECT_TRUE(item->info()->GetIsUnlock());
    EXPECT_TRUE(weapon->info()->GetIsUnlock());
    EXPECT_TRUE(weapon->isUsed());
    EXPECT_EQ(effects, 2);
    EXPECT_EQ(m_Player.GetGoldCount(), 0);
}

TEST_F(ProgressActionsTest, AClaimedTaskPaysOnceAndTheSlotTakesTheNextTask) {
    const auto& tasks = *m_Player.m_TaskInfoList;
    // Looked up by type, so the test does not depend on where the table keeps its gold tasks.
    const auto gold = std::find_if(tasks.begin(), tasks.end(), [](const auto& t) { return t->GetType() == "Gold"; });
    ASSERT_NE(gold, tasks.end());
    const int index = (*gold)->GetIndex();
    // A claim moves this index on by one and gives the slot the result: 5 becomes 6, which is the
    // id slot 1 holds afterwards.
    m_Player.m_TaskIndex = 5;
    m_Player.SetCurrentTaskId(1, index);
    SetGold(0);

    engine::GameObject* cell = engine::GameObject::Create("Cell");
    auto task = m_Player.GetTaskInfoHelper()->GetTaskHandlerByIndex(index);
    task->ProcessClickAction(1, &cell->transform());
    EXPECT_EQ(m_Player.GetCurrentTaskId(1), 6);
    EXPECT_EQ(m_Player.GetFinishTaskNum(), 1);
    EXPECT_EQ(m_Player.GetGoldCount(), (*gold)->GetReward());
    EXPECT_EQ(Sent(EventID::CheckTaskJD), 1);
    EXPECT_EQ(Sent(EventID::TaskPointClose), 1);
    EXPECT_EQ(Sent(EventID::FinishTask), 0) << "the slot's slide comes first";
    // FinishTask has to fall between 0.9 s and 1.1 s after the claim, when the cell has reached x
    // = -600. The reward, the next task id and the other two events are there at once.
    m_App.RunFor(0.9);
    EXPECT_EQ(Sent(EventID::FinishTask), 0);
    m_App.RunFor(0.2);
    EXPECT_EQ(Sent(EventID::FinishTask), 1);
    EXPECT_FLOAT_EQ(cell->transform().localPosition().x, -600);

    const int last = static_cast<int>(tasks.size()) - 1;
    // One step past size - 1 would leave the table, so the slot gets id 1, not 0. The null cell
    // shows that a claim also works with nothing to slide.
    m_Player.m_TaskIndex = last;
    task->ProcessClickAction(0, nullptr);
    EXPECT_EQ(m_Player.GetCurrentTaskId(0), 1) << "past the last task the index starts again";
}

TEST_F(ProgressActionsTest, TaskRewardsOfWeaponsAndItemsSetTheUnlockFlagOnly) {
    // A reference into the record: rewriting type and reward turns the same task into one prize
    // kind after another, and the handler sees the change.
    auto& task = *m_Player.m_TaskInfoList->at(0);
    task.m_Type = "Weapon";
    task.m_Reward = 30;
    m_Player.GetTaskInfoHelper()->GetTaskHandlerByIndex(0)->ProcessClickAction(0, nullptr);
    EXPECT_TRUE(Weapon(30)->info()->GetIsUnlock());
    EXPECT_FALSE(Weapon(30)->isUsed());
    // Still the starting value. A purchase would have raised the count and equipped the weapon; a
    // task reward does neither.
    EXPECT_EQ(m_Player.m_UnlockWeaponCount, 1);

    task.m_Type = "Fruit";
    task.m_Reward = 30;
    m_Sent.clear();
    m_Player.GetTaskInfoHelper()->GetTaskHandlerByIndex(0)->ProcessClickAction(0, nullptr);
    EXPECT_TRUE(Item(30)->info()->GetIsUnlock());
    EXPECT_EQ(m_Player.m_UsedSweetInfoList->back(), Item(30)->info());
    EXPECT_EQ(Sent(EventID::UnLockNewFruit), 0);
    EXPECT_EQ(Sent(EventID::ShowFruitPoint), 1);
}

TEST_F(ProgressActionsTest, LotteryCellsPayEachPrizeKindForThreeDrawsAtMost) {
    auto& cell = *m_Player.m_DrawInfoList->at(0);
    // The handler is asked for by the cell's own index, which need not equal its position in the
    // list.
    auto draw = m_Player.GetDrawInfoHelper()->GetDrawHandlerByIndex(cell.GetIndex());
    SetGold(0);
    cell.m_Reward = "Gold";
    // The meaning of m_Num follows the prize kind: an amount for gold, but the index of the weapon
    // or item for the other two.
    cell.m_Num = 300;
    draw->ProcessClickAction();
    EXPECT_EQ(m_Player.GetGoldCount(), 300);
    EXPECT_EQ(Sent(EventID::RefreshGold), 1);

    cell.m_Reward = "Weapon";
    cell.m_Num = 25;
    draw->ProcessClickAction();
    EXPECT_TRUE(Weapon(25)->info()->GetIsUnlock());
    EXPECT_FALSE(Weapon(25)->isUsed()) << "neither equipped";
    EXPECT_EQ(m_Player.m_UnlockWeaponCount, 1) << "nor counted";

    cell.m_Reward = "Fruit";
    cell.m_Num = 22;
    Item(22)->info()->m_NeedGold = false;
    // With a price of three advertisements, the prize counts as one of them, so the item stays
    // locked at 1 of 3. The draw is used up all the same.
    Item(22)->info()->m_UnlockAdCost = 3;
    draw->ProcessClickAction();
    EXPECT_FALSE(Item(22)->info()->GetIsUnlock());
    EXPECT_EQ(Item(22)->info()->GetWatchAdCost(), 1) << "one advertisement towards an advertisement item";
    EXPECT_EQ(m_Player.m_DrawCount, 3);

    // m_Num still holds 22, so a paid fourth draw would show as 322 gold.
    cell.m_Reward = "Gold";
    draw->ProcessClickAction();
    EXPECT_EQ(m_Player.GetGoldCount(), 300) << "a fourth draw pays nothing";
    EXPECT_EQ(m_Player.m_DrawCount, 3);

    // Frees the cell for one more draw, this time for an item that has kept its gold price and is
    // therefore unlocked outright.
    m_Player.m_DrawCount = 0;
    cell.m_Reward = "Fruit";
    cell.m_Num = 23;
    draw->ProcessClickAction();
    EXPECT_TRUE(Item(23)->info()->GetIsUnlock()) << "a gold item is unlocked by its prize";
}

TEST_F(ProgressActionsTest, ResettingTheWeaponsTakesTheirRowsAgainAndEquipsTheFirst) {
    auto& weapon = *m_Player.m_WeaponInfoList->at(6);
    // A marker price that the reset must overwrite with the one from the table row.
    weapon.m_UnlockGoldCost = 1;
    weapon.Unlock(false);
    // Weapon 6 has to be equipped here, or finding weapon 0 equipped afterwards would say nothing
    // about the reset.
    ASSERT_TRUE(Weapon(6)->isUsed());
    m_Player.GetWeaponInfoHelper()->ResetAllInfo();
    EXPECT_EQ(weapon.GetGoldCost(), TDWeaponFuritTable::GetWeaponDataList().at(6)->goldCost());
    EXPECT_TRUE(Weapon(0)->isUsed());
}

} // namespace
} // namespace QX
