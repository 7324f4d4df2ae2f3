/*
 * Drives the offer pop-up in a running game, opening it by a pause and resume or directly with
 * Open. It then watches the simulated ad or closes the panel, and checks the player's records, the
 * panels left open and the saved file. What is on offer is read back from the name of the shown
 * sprite, "Knife" or "Fruit" plus the record's position in its list, so expectations can follow
 * whatever was drawn. Two parameterised suites repeat one body over kinds of prize and over sets
 * of locked records. The last test runs the game's binary instead and counts pixels in its
 * screenshot.
 */
#include "screens/PopPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "gameplay/KnifeManager.h"
#include "screens/GetPanel.h"
#include "screens/WeaponPanel.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

class PopPanelTest : public test::SimulatedAdScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    // The player leaves the game and comes back to it.
    void LeaveAndReturn() {
        // A frame runs while paused so that the pause and the resume do not fall into the same
        // frame; two more run after the resume before a test looks for the offer.
        m_App.engine().SetPaused(true);
        m_App.RunFrames(1);
        m_App.engine().SetPaused(false);
        m_App.RunFrames(2);
    }
    // The picture the offer shows.
    static std::string Offered(const PopPanel* offer) {
        // The text for a null panel matches no sprite name, so a lost offer fails as a readable
        // mismatch instead of a null dereference.
        return offer ? ShownSprite(offer->m_IconImage.get()) : "(no offer)";
    }
    // Every weapon and item owned but the given ones.
    static void LeaveLocked(const std::vector<int>& weapons, const std::vector<int>& items) {
        // Generic because the two lists are separate types. It matches by position and overwrites
        // every flag: with {7, 30} records 7 and 30 become locked and all others owned, whatever
        // they were before. An empty list leaves nothing locked.
        auto owned = [](auto& list, const std::vector<int>& locked) {
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i]->m_IsUnlock = std::find(locked.begin(), locked.end(), static_cast<int>(i)) == locked.end();
        };
        owned(*Player().m_WeaponInfoList, weapons);
        owned(*Player().m_FruitInfoList, items);
    }
    // With no item left to win the offer has to show a knife, so a test about weapons does not
    // depend on the draw.
    static void OwnEveryItem() {
        for (auto& item : *Player().m_FruitInfoList) item->m_IsUnlock = true;
    }
    // The ad the offer asks for is watched to its end; the offer pays one frame later.
    void WatchTheAd(PopPanel* offer) {
        // A failed ASSERT here returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_TRUE(Tap(offer, "Card/ClaimButton"));
        // The flag is already up while the ad shows, so the resume that follows the ad is told
        // apart from an ordinary return.
        EXPECT_TRUE(Player().m_IsWatchAd) << "the return from the ad opens no offer";
        ASSERT_TRUE(CloseSimulatedAd()) << "the ad shows";
        m_App.RunFrames(2);
    }
};

// The text in `what` becomes the end of the test's name, so it must be unique in the suite and
// hold only letters, digits or underscores.
struct OfferedKind {
    const char* what;
    bool weapon;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it a failure would print the raw bytes of the struct.
void PrintTo(const OfferedKind& kind, std::ostream* out) { *out << kind.what; }

class OfferWinTest : public PopPanelTest, public ::testing::WithParamInterface<OfferedKind> {};

TEST_P(OfferWinTest, AWatchedAdWinsTheOfferedRecordOutrightAndTheRecordIsSaved) {
    const bool weapon = GetParam().weapon;
    // Every locked record of the kind asks for three watched ads: the one ad of the offer wins it all the same.
    if (weapon) {
        OwnEveryItem();
        for (auto& record : *Player().m_WeaponInfoList) record->m_IsNeedGold = false, record->m_UnlockAdCost = 3;
        LeaveAndReturn(); // the level flow offers a knife while one is locked
    } else {
        for (auto& record : *Player().m_FruitInfoList) record->m_NeedGold = false, record->m_UnlockAdCost = 3;
        // Knives are still locked here, so it is the argument that keeps the offer to items.
        Open<PopPanel>(UIID::PopPanel, {std::string(PopPanel::kFruitOnly)});
    }
    auto* offer = FindAs<PopPanel>(UIID::PopPanel);
    ASSERT_NE(offer, nullptr);
    const std::string prefix = weapon ? "Knife" : "Fruit";
    const std::string shown = Offered(offer);
    // Must hold before the number is parsed: "Fruit12" starts with "Fruit" and leaves "12", giving
    // position 12, while a text without digits would make stoi throw.
    ASSERT_EQ(shown.rfind(prefix, 0), 0u) << shown;
    const int position = std::stoi(shown.substr(prefix.size()));
    // Looks the record up again at each call, so the same check serves before and after the ad.
    auto unlocked = [&] {
        return weapon ? (*Player().m_WeaponInfoList)[position]->GetIsUnlock()
                      : (*Player().m_FruitInfoList)[position]->GetIsUnlock();
    };
    ASSERT_FALSE(unlocked()) << "the offer is of a record the player lacks";
    const float scale = offer->m_IconImage->transform().localScale().x;
    EXPECT_FLOAT_EQ(scale, PopPanel::kIconScale);

    WatchTheAd(offer);
    EXPECT_TRUE(unlocked()) << "won outright, whatever the record's price";
    EXPECT_EQ(Find(UIID::PopPanel), nullptr) << "the offer closes at once";
    auto* reward = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(reward, nullptr) << "the reward pop-up shows the prize";
    EXPECT_EQ(ShownSprite(reward->m_ItemImage.get()), shown);
    if (weapon) {
        EXPECT_EQ(Player().GetUseWeaponId(), position) << "a won knife is equipped";
    } else {
        // The list of items in use has its own order, so the item is searched for by its index and
        // not by place.
        const auto& used = *Player().m_UsedFruitInfoList;
        EXPECT_TRUE(std::any_of(used.begin(), used.end(), [&](const auto& item) {
            return item->GetIndex() == position;
        })) << "a won item rides the road";
    }
    ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
    m_App.RunFor(1);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr);
    if (weapon) {
        EXPECT_EQ(KnifeManager::S()->m_Knife->name(), shown) << "the won knife is in the hand";
    }

    // The file is read once the game has quit. Its lists run in the same order as those in memory,
    // so `position` fits both.
    m_App.Quit();
    const nlohmann::json saved = ReadSaved();
    EXPECT_EQ(saved[weapon ? "m_WeaponInfoList" : "m_FruitInfoList"][position]["m_IsUnlock"], true);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OfferWinTest,
                         ::testing::Values(OfferedKind{"Item", false}, OfferedKind{"Weapon", true}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(PopPanelTest, ClosingTheOfferWinsNothing) {
    LeaveAndReturn();
    auto* offer = FindAs<PopPanel>(UIID::PopPanel);
    ASSERT_NE(offer, nullptr);
    const int gold = Player().GetGoldCount();
    ASSERT_TRUE(Tap(offer, "Card/CloseButton"));
    // The two waits bracket the animation: at 0.15 s the panel must still be there, at 0.45 s in
    // all it must be gone.
    m_App.RunFor(0.15);
    EXPECT_NE(Find(UIID::PopPanel), nullptr) << "the close animation plays first";
    m_App.RunFor(0.3);
    EXPECT_EQ(Find(UIID::PopPanel), nullptr);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr);
    EXPECT_FALSE(Player().m_IsWatchAd);
    EXPECT_EQ(Player().GetGoldCount(), gold);
    // Weapon 0 is the one in use from the start, so 0 means that nothing was equipped.
    EXPECT_EQ(Player().GetUseWeaponId(), 0);
}

// What the offer may show, by what the player still lacks.
struct OfferRule {
    const char* what;
    std::vector<int> lockedWeapons;
    std::vector<int> lockedItems;
    bool asksForItems;
    // Compared as a whole set: a picture that should not appear fails the test just as a missing
    // one does.
    std::set<std::string> offers;
};

void PrintTo(const OfferRule& rule, std::ostream* out) { *out << rule.what; }

class OfferRuleTest : public PopPanelTest, public ::testing::WithParamInterface<OfferRule> {};

TEST_P(OfferRuleTest, OffersOnlyWhatThePlayerLacks) {
    const OfferRule& rule = GetParam();
    LeaveLocked(rule.lockedWeapons, rule.lockedItems);
    ObjectArray args;
    if (rule.asksForItems) args.emplace_back(std::string(PopPanel::kFruitOnly));
    std::set<std::string> seen;
    // Repeated because one opening shows one pick. Were three records equally likely, a given one
    // would be missed by all 30 openings about once in 190,000 runs.
    for (int opening = 0; opening < 30; ++opening) {
        auto* offer = Open<PopPanel>(UIID::PopPanel, args);
        ASSERT_NE(offer, nullptr);
        seen.insert(Offered(offer));
        ASSERT_TRUE(Tap(offer, "Card/CloseButton"));
        // Lets the close animation end, so the next opening does not meet a panel that is still
        // closing.
        m_App.RunFor(0.4);
    }
    EXPECT_EQ(seen, rule.offers);
}

// The last row is the fallback: items are asked for but none is locked, so the locked knife is
// offered. The row before it has a locked knife too, which must not appear.
INSTANTIATE_TEST_SUITE_P(
    Rules, OfferRuleTest,
    ::testing::Values(OfferRule{"AnyLockedKnifeOrItem", {7, 30}, {12}, false, {"Knife7", "Knife30", "Fruit12"}},
                      OfferRule{"EveryItemOwnedAlwaysAKnife", {12, 35}, {}, false, {"Knife12", "Knife35"}},
                      OfferRule{"ItemsAskedFor", {7}, {0, 35}, true, {"Fruit0", "Fruit35"}},
                      OfferRule{"ItemsAskedForWhenAllOwned", {7}, {}, true, {"Knife7"}}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(PopPanelTest, AKnifeWonThroughTheOfferStaysInTheHandAfterAnEarlierShopDraw) {
    OwnEveryItem();
    SetGold(500);
    auto* shop = OpenWeaponShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    m_App.RunFor(0.5);
    auto* drawnReward = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(drawnReward, nullptr);
    ASSERT_TRUE(Tap(drawnReward, "Card/ClaimButton"));
    m_App.RunFor(1.5);
    const int drawn = Player().GetUseWeaponId();
    ASSERT_GT(drawn, 0) << "the shop's draw is bought and equipped";
    // Taken after the shop's purchase, so any later change would come from the offer or its claim.
    const int gold = Player().GetGoldCount();

    LeaveAndReturn();
    auto* offer = FindAs<PopPanel>(UIID::PopPanel);
    ASSERT_NE(offer, nullptr) << "the offer opens over the shop";
    // Read before the ad, because the offer closes as soon as it pays.
    const std::string won = Offered(offer);
    WatchTheAd(offer);
    auto* reward = FindAs<GetPanel>(UIID::GetPanel);
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(Tap(reward, "Card/ClaimButton"));
    m_App.RunFor(1.5);
    EXPECT_EQ("Knife" + std::to_string(Player().GetUseWeaponId()), won)
        << "the claim does not hand back the drawn knife";
    EXPECT_EQ(KnifeManager::S()->m_Knife->name(), won);
    EXPECT_EQ(Player().GetGoldCount(), gold) << "nothing is bought again";
}

// The game's binary on a second launch, which opens the offer over the home screen.
class OfferPictureTest : public test::ScreenTest {};

TEST_F(OfferPictureTest, TheOfferShowsItsPrizeOverAGlowAndTheGreenClaimButton) {
    // Has to be written before the binary starts, since the stored launch count makes this its
    // second launch.
    std::ofstream(m_App.dataDir() / engine::Preferences::kFileName) << R"({"Launch": {"int": 1}})";
    const engine::Texture2D screen = Screenshot(5, {}, 7);
    // A picture of no size would contain no wrong pixels either, and the zero count below would
    // pass for nothing.
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    // The prize, 192 pixels square at the card's middle (the seed fixes which locked record),
    // drawn in its own colours over the pale glow; a missing sprite would be a white square.
    EXPECT_LT(PixelsIn(screen, 264, 464, 456, 656, MissingSprite), 4000) << "the prize picture has its sprite";
    EXPECT_GT(PixelsIn(screen, 264, 464, 456, 656,
                       [](engine::Color32 c) {
                           // Counts a pixel that is dark or strongly coloured. A pale (255, 245,
                           // 190) has a spread of 65 and is left out; a red (200, 60, 40) has 160
                           // and counts.
                           const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
                           return high < 170 || high - low > 110;
                       }),
              400)
        << "the prize";
    EXPECT_GT(
        PixelsIn(screen, 150, 440, 250, 680, [](engine::Color32 c) { return c.r > 240 && c.g > 225 && c.b > 150; }),
        6000)
        << "the warm card and its glow beside the prize";
    // The area is 400 by 110, or 44,000 pixels, so a little over a quarter must be green; the
    // label and rounded corners have room.
    EXPECT_GT(
        PixelsIn(screen, 160, 865, 560, 975, [](engine::Color32 c) { return c.g > 150 && c.r < 120 && c.b < 160; }),
        12000)
        << "the green claim button";
}

} // namespace
} // namespace QX
