/*
 * Checks that the tip shown for too little gold can be used for one simulated ad after another.
 * Each round goes from the tip to the ad, from the closed ad to the reward pop-up, and pays at the
 * claim.
 */
#include "screens/GoldTipPanel.h"

#include <gtest/gtest.h>

#include "screens/GetPanel.h"
#include "screens/WeaponPanel.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

class GoldTipPanelTest : public test::SimulatedAdScreenTest {
protected:
    void SetUp() override { BootToHome(); }
};

TEST_F(GoldTipPanelTest, EveryWatchedAdPaysOneHundredFiftyAndTheTipStaysOpen) {
    SetGold(40);
    auto* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    m_App.RunFor(0.3);
    auto* tip = FindAs<GoldTipPanel>(UIID::GoldTipPanel);
    ASSERT_NE(tip, nullptr) << "40 gold is below the tab's 500";
    // The values are the balances after each claim: 40 + 150 = 190, then 190 + 150 = 340. Before
    // the claim the balance must still be 150 lower.
    for (int gold : {190, 340}) {
        ASSERT_TRUE(Tap(tip, "Card/AddGoldButton"));
        ASSERT_TRUE(CloseSimulatedAd());
        m_App.RunFrames(2);
        auto* reward = FindAs<GetPanel>(UIID::GetPanel);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->m_GoldReward->text(), "150");
        EXPECT_EQ(Player().GetGoldCount(), gold - 150) << "paid when claimed";
        ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
        m_App.RunFor(1);
        EXPECT_EQ(Player().GetGoldCount(), gold);
        EXPECT_EQ(Find(UIID::GoldTipPanel), tip) << "the tip stays open for another ad";
    }
}

} // namespace
} // namespace QX
