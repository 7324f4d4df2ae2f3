/*
 * Checks the reward pop-up from the form of its arguments to the payment and what follows the
 * claim. One test asks GetPanelArgs for the reward kind directly; the others open the pop-up, tap
 * its claim button and let time run. Payment comes with the tap or during the close animation, and
 * follow-up events come after it, so the order of taps, waits and checks matters. The player's
 * gold carries over between the rounds of a loop, which is why tests compare with a balance they
 * set or read first.
 */
#include "screens/GetPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::Count;
using test::SentEvents;

class GetPanelTest : public test::ScreenTest {
protected:
    void SetUp() override { BootToHome(); }

    static RecordPtr<TDWeaponFurit> Row(int id) { return TDWeaponFuritTable::GetData(id); }
    static std::string Shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : "(none)"; }
};

TEST_F(GetPanelTest, TheFormOfTheArgumentsChoosesTheRewardKind) {
    using K = GetPanelRewardKind;
    // Rows 36 and 37 lie on either side of the border between weapons and items. Without the table
    // the cases below would fail for a reason unrelated to the argument forms.
    ASSERT_TRUE(Row(36) && Row(37)) << "the weapon and item table is loaded";
    struct Case {
        const char* name;
        ObjectArray args;
        // An empty optional stands for a form that is not accepted, here no arguments at all or
        // five of them.
        std::optional<K> kind;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, std::nullopt},
        {"the last weapon", {Row(36)}, K::Weapon},
        {"the first item", {Row(37)}, K::Item},
        {"a free item", {Row(3), std::string("FreeFruit")}, K::FreeItem},
        {"gold", {std::string("Coin_GetPanel"), 150}, K::Gold},
        {"five-fold, style 1", {std::string("Coin_GetPanel"), 50, true, 1}, K::SuccessGold},
        {"five-fold, style 2", {std::string("Coin_GetPanel"), 50, true, 2}, K::SuccessGoldStyle2},
        {"five-fold at six stars", {std::string("Coin_GetPanel"), 50, true, 3}, K::SuccessLottery},
        {"an unknown style", {std::string("Coin_GetPanel"), 50, true, 9}, K::Gold},
        {"a lottery picture", {std::string("Knife3"), 0, 0}, K::Weapon},
        {"five elements", {1, 2, 3, 4, 5}, std::nullopt},
    };
    // K::Weapon is handed in with each case, yet the gold, item and empty forms must not come out
    // as a weapon. The picture name, which has no table row beside it, does.
    for (const Case& c : cases) EXPECT_EQ(GetPanelArgs::KindOf(c.args, K::Weapon), c.kind) << c.name;
}

TEST_F(GetPanelTest, AWonKnifeOrItemFillsTheCardAtItsNativeSize) {
    for (const ObjectArray& prize :
         {ObjectArray{Row(36)}, ObjectArray{Row(37)}, ObjectArray{std::string("Knife3"), 0, 0}}) {
        GetPanel* popup = Open<GetPanel>(UIID::GetPanel, prize);
        ASSERT_NE(popup, nullptr);
        m_App.RunFor(0.3);
        const auto* card = popup->transform().Find("Card")->gameObject().GetComponent<engine::RectTransform>();
        const engine::Vector2 size = popup->m_ItemImage->rectTransform().rect().size();
        // Axis 0 is the width. Equality with the preferred width means the picture is not
        // stretched to a fixed box.
        EXPECT_EQ(size.x, popup->m_ItemImage->preferredSize(0)) << "native size";
        EXPECT_GE(size.x, card->rect().width / 2) << ShownSprite(popup->m_ItemImage.get());
        UIMgr::S()->ClosePanel(popup);
        // Gives the closed pop-up time to go before the next prize opens the same screen.
        m_App.RunFor(0.5);
    }
}

TEST_F(GetPanelTest, AGoldClaimPaysOnceEvenWhenTappedTwiceAndCloses) {
    // Adding the difference sets the balance to 100 whatever it was: 40 gets 60 more, 130 gets
    // -30.
    Player().AddGoldCount(100 - Player().GetGoldCount());
    SentEvents events({EventID::InitMap, EventID::FreeFruit});
    GetPanel* popup = Open<GetPanel>(UIID::GetPanel, {std::string("Coin_GetPanel"), 150});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->m_GoldReward), "150");
    EXPECT_NE(popup->m_ItemImage->sprite(), nullptr) << "the coin picture";
    m_App.RunFor(0.2);
    EXPECT_EQ(Shown(popup->m_GoldNum), "100") << "the counter shows the gold";

    ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
    // The result of the second tap is left open, since it may or may not still reach the button.
    // What counts is the balance: 100 + 150 = 250, where a double payment would give 400.
    Tap(popup, "Card/ClaimButton");
    EXPECT_EQ(Player().GetGoldCount(), 250);
    m_App.RunFor(0.45);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr) << "closed 0.33 s after the claim";
    EXPECT_EQ(Player().GetGoldCount(), 250) << "paid once";
    EXPECT_TRUE(events.sent.empty()) << "plain gold has no follow-up";
    m_App.RunFor(1); // the gold light finishes its flight after the pop-up is gone
}

TEST_F(GetPanelTest, TheFiveFoldClaimSetsUpTheNextLevelOrOpensTheLottery) {
    struct Case {
        int style;
        // The expected count for InitMap and FreeFruit alike: style 1 sends one of each, style 3
        // sends neither.
        int initMaps;
    };
    for (const Case c : {Case{1, 1}, Case{3, 0}}) {
        SentEvents events({EventID::InitMap, EventID::FreeFruit});
        const int gold = Player().GetGoldCount();
        GetPanel* popup = Open<GetPanel>(UIID::GetPanel, {std::string("Coin_GetPanel"), 250, true, c.style});
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
        // Read before any frame has run since the tap, so an event sent by the tap itself would be
        // caught here.
        EXPECT_TRUE(events.sent.empty()) << "the follow-up waits for the close animation";
        m_App.RunFor(0.4);
        EXPECT_EQ(Player().GetGoldCount(), gold + 250);
        EXPECT_EQ(Count(events, EventID::InitMap), c.initMaps) << "style " << c.style;
        EXPECT_EQ(Count(events, EventID::FreeFruit), c.initMaps) << "style " << c.style;
        EXPECT_EQ(Find(UIID::GetPanel), nullptr);
        // Lets the rest of the claim's animation end before the next round opens a pop-up and
        // starts a new recorder.
        m_App.RunFor(1);
    }
}

TEST_F(GetPanelTest, TheCounterClimbsByOneAndNeverLagsMoreThanThirty) {
    Player().AddGoldCount(100 - Player().GetGoldCount());
    GetPanel* popup = Open<GetPanel>(UIID::GetPanel, {std::string("Coin_GetPanel"), 5});
    m_App.RunFor(0.2);
    ASSERT_EQ(Shown(popup->m_GoldNum), "100");
    Player().AddGoldCount(150); // and its RefreshGold restarts the count-up
    Player().AddGoldCount(0);
    std::vector<int> shown;
    // The frame limit keeps a stuck counter from looping forever; the loop normally ends when 250
    // appears.
    for (int frame = 0; frame < 150 && (shown.empty() || shown.back() != 250); ++frame) {
        m_App.RunFrames(1);
        const int value = std::stoi(Shown(popup->m_GoldNum));
        // Frames before the first tick still show 100 and are skipped. A value that stays for
        // several frames is stored once, so the list holds steps and not frames.
        if (value != 100 && (shown.empty() || shown.back() != value)) shown.push_back(value);
    }
    ASSERT_FALSE(shown.empty());
    // The gap is 250 - 100 = 150, so the first tick goes to 250 - 30 = 220 and the rest climbs by
    // one.
    EXPECT_EQ(shown.front(), 220) << "the first tick jumps to 30 below";
    EXPECT_EQ(shown.back(), 250);
    EXPECT_EQ(shown.size(), 31u) << "220 to 250 one at a time";
    EXPECT_FALSE(popup->goldCountUp().running());
}

TEST_F(GetPanelTest, AnUnknownFormLogsAndOnlyCloses) {
    const int gold = Player().GetGoldCount();
    GetPanel* popup = Open<GetPanel>(UIID::GetPanel, {});
    ASSERT_NE(popup, nullptr);
    // The message is matched as text, so rewording it in the panel means changing it here too.
    EXPECT_TRUE(m_Log.HasLine(engine::LogChannel::Error, "错误的奖励信息！！！"));
    ASSERT_TRUE(Tap(popup, "Card/ClaimButton"));
    m_App.RunFor(0.4);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr);
    EXPECT_EQ(Player().GetGoldCount(), gold);
}

} // namespace
} // namespace QX
