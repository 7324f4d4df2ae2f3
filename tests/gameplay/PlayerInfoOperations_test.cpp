/*
 * Runs the operations of a new player record and checks the state they leave and the events they
 * send, in order. The recorded list grows through a whole test body, so a test clears it before a
 * call whose events it wants to see alone. Where nothing is cleared, the expected list covers the
 * calls made so far.
 */
#include "gameplay/PlayerInfo.h"

#include <gtest/gtest.h>

#include "framework/EventID.h"
#include "tests/support/PlayerRecordFixture.h"

namespace QX {
namespace {

// The events a new record's operations send, in order.
class PlayerOperationsTest : public test::PlayerRecordTest {
protected:
    // Members are built in this order, so Player() runs with an owner in place and m_Sent binds to
    // a recorder that already exists.
    PlayerInfoMgr m_Owner;
    PlayerInfo& m_Player = Player();
    test::SentEvents m_Events{EventID::RefreshGold, EventID::ShowFruitPoint, EventID::ShowWeaponPoint,
                              EventID::CreatGift,   EventID::UnLockNewFruit, EventID::UseWeapon,
                              EventID::CheckTaskJD, EventID::ChangeMode};
    std::vector<EventID>& m_Sent = m_Events.sent;
};

TEST_F(PlayerOperationsTest, GoldNeverGoesBelowZeroAndAlwaysRefreshes) {
    m_Player.AddGoldCount(30);
    m_Sent.clear();
    // 30 - 100 would be -70; the count stops at 0 and the refresh is still sent.
    m_Player.AddGoldCount(-100);
    EXPECT_EQ(m_Player.GetGoldCount(), 0);
    EXPECT_EQ(m_Sent, std::vector<EventID>{EventID::RefreshGold});
}

TEST_F(PlayerOperationsTest, ShopTipsComeBeforeTheGoldRefresh) {
    m_Player.AddGoldCount(500);
    EXPECT_EQ(m_Sent, (std::vector<EventID>{EventID::ShowFruitPoint, EventID::ShowWeaponPoint, EventID::RefreshGold}));

    // emplace builds each list anew as nine entries of one and the same item, so a tab is full by
    // number, not by different items.
    for (auto* list : {&m_Player.m_UsedFruitsInfoList, &m_Player.m_UsedVegetableInfoList, &m_Player.m_UsedPizzaInfoList,
                       &m_Player.m_UsedSweetInfoList})
        list->emplace(9, m_Player.m_FruitInfoList->front());
    // Setting the field directly skips Unlock(), which would also equip the weapon and raise
    // m_UnlockWeaponCount.
    for (const auto& weapon : *m_Player.m_WeaponInfoList) weapon->m_IsUnlock = true;
    m_Sent.clear();
    m_Player.AddGoldCount(5000);
    EXPECT_EQ(m_Sent, std::vector<EventID>{EventID::RefreshGold}) << "every tab full: no tips";

    m_Player.m_SurvivalInfoList.front()->m_IsUnlock = false;
    m_Sent.clear();
    // 500 + 5000 - 4300 leaves 1200, so a tip can come with a loss of gold too.
    m_Player.AddGoldCount(-4300);
    EXPECT_EQ(m_Sent, (std::vector<EventID>{EventID::ShowWeaponPoint, EventID::RefreshGold}))
        << "1200 gold, eight Survival";
}

TEST_F(PlayerOperationsTest, CountersRunInTheirCycles) {
    std::vector<int> stars;
    for (int i = 0; i < 7; ++i) {
        m_Player.AddStarCount();
        stars.push_back(m_Player.GetStarCount());
    }
    EXPECT_EQ(stars, (std::vector<int>{1, 2, 3, 4, 5, 6, 1}));
    for (int i = 0; i < 7; ++i) m_Player.SetSignInDay();
    EXPECT_EQ(m_Player.GetSignInDay(), 0);
    m_Player.SetBestScore(10);
    m_Player.SetBestScore(5);
    EXPECT_EQ(m_Player.GetBestScore(), 10);
    const int tasks = static_cast<int>(m_Player.m_TaskInfoList->size());
    // The last valid index is tasks - 1, so this one wraps to 0. GetTaskIndex() then gives 1, so
    // its result is not the bare field.
    m_Player.SetTaskIndex(tasks);
    EXPECT_EQ(m_Player.m_TaskIndex, 0);
    EXPECT_EQ(m_Player.GetTaskIndex(), 1);
    // The calls add up instead of overwriting: 0 counts as one, then 3 more make 4.
    m_Player.SetTaskCount(2, 0);
    m_Player.SetTaskCount(2, 3);
    EXPECT_EQ(m_Player.GetTaskCount(2), 4);
    m_Player.SetFinishTaskNum();
    EXPECT_EQ(m_Sent, std::vector<EventID>{EventID::CheckTaskJD});
    EXPECT_THROW(m_Player.SetCurrentTaskId(3, 1), std::out_of_range) << "a slot outside the list is the caller's error";
}

TEST_F(PlayerOperationsTest, ChopsCountUpToTheAimAndTheGiftScoreSendsOnce) {
    for (int i = 0; i < 8; ++i) m_Player.AddScore(5, 3);
    EXPECT_EQ(m_Player.GetScore(), 5);
    EXPECT_EQ(m_Sent, std::vector<EventID>{EventID::CreatGift});
    m_Player.ResetDataDirty();
    // Going back to 0 makes the next chop a counted one; at the aim of 5 the score would not move
    // and the dirty check would prove little.
    m_Player.SetScore(0);
    m_Player.AddScore(5, 3);
    EXPECT_FALSE(m_Player.GetIsDataDirty()) << "the chop count does not mark the record";
}

TEST_F(PlayerOperationsTest, AUsedItemEntersEachListOnceByItsId) {
    const auto item = m_Player.m_FruitInfoList->at(10);
    // The copy has the same id at another address, so comparing pointers would let it in twice.
    auto copy = std::make_shared<FruitInfo>(*item);
    m_Player.AddUsedFruitInfo(item);
    m_Player.ResetDataDirty();
    m_Sent.clear();
    m_Player.AddUsedFruitInfo(copy);
    EXPECT_EQ(m_Sent, std::vector<EventID>{EventID::ShowFruitPoint});
    EXPECT_TRUE(m_Player.GetIsDataDirty());
    // Three starting items plus this one; position 10 lies in the second block of nine, so it is
    // also the one used vegetable.
    EXPECT_EQ(m_Player.m_UsedFruitInfoList->size(), 4u);
    EXPECT_EQ(m_Player.m_UsedVegetableInfoList->size(), 1u);
}

TEST_F(PlayerOperationsTest, AdvertisementItemsAndWeaponsUnlockAtTheirCost) {
    auto& item = *m_Player.m_FruitInfoList->at(12);
    item.m_NeedGold = false;
    item.m_UnlockAdCost = 2;
    // Each call counts one advertisement: 1 of 2 leaves the item locked, 2 of 2 unlocks it.
    item.Unlock(false);
    EXPECT_FALSE(item.GetIsUnlock());
    EXPECT_EQ(item.GetWatchAdCost(), 1);
    item.Unlock(false);
    EXPECT_TRUE(item.GetIsUnlock());
    EXPECT_EQ(m_Sent, (std::vector<EventID>{EventID::ShowFruitPoint, EventID::UnLockNewFruit}));

    auto& weapon = *m_Player.m_WeaponInfoList->at(7);
    weapon.m_IsNeedGold = false;
    weapon.m_UnlockAdCost = 3;
    weapon.Unlock(false);
    weapon.Unlock(false);
    EXPECT_FALSE(weapon.GetIsUnlock());
    EXPECT_NE(m_Player.GetUseWeaponId(), weapon.GetIndex());
    weapon.Unlock(false);
    EXPECT_TRUE(weapon.GetIsUnlock());
    EXPECT_EQ(m_Player.GetUseWeaponId(), weapon.GetIndex());
    EXPECT_EQ(m_Player.m_UnlockWeaponCount, 2);
    weapon.Unlock(false);
    EXPECT_EQ(m_Player.m_UnlockWeaponCount, 2) << "unlocking an unlocked weapon only equips it";
}

TEST_F(PlayerOperationsTest, HandlersTellWhatACellMayDo) {
    auto fruit = m_Player.GetFruitInfoHelper()->GetFruitHandlerByIndex(5);
    auto weapon = m_Player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(1);
    auto first = m_Player.GetWeaponInfoHelper()->GetWeaponHandlerByIndex(0);
    EXPECT_FALSE(fruit->isActionAble()) << "no gold yet";
    EXPECT_FALSE(weapon->isActionAble());
    EXPECT_TRUE(first->isUsed());
    // The unlocked first weapon is actionable without gold, whereas the unlocked item checked
    // below is not.
    EXPECT_TRUE(first->isActionAble());
    m_Player.AddGoldCount(fruit->info()->GetGoldCost() + weapon->info()->GetGoldCost());
    EXPECT_TRUE(fruit->isActionAble());
    EXPECT_TRUE(weapon->isActionAble());
    EXPECT_FALSE(m_Player.GetFruitInfoHelper()->GetFruitHandlerByIndex(0)->isActionAble()) << "an unlocked item";
    auto draw = m_Player.GetDrawInfoHelper()->GetDrawHandlerByIndex(0);
    EXPECT_TRUE(draw->isActionAble());
    m_Player.m_DrawCount = 3;
    EXPECT_FALSE(draw->isActionAble());
}

} // namespace
} // namespace QX
