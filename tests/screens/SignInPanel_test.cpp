/*
 * Taps through the daily sign-in screen in an app whose clock the tests move forward, and checks
 * cell faces, button sprites, gold, events and the player's record. A claim goes from a button tap
 * to a pop-up, and the gold is counted once the pop-up itself has been claimed. Time has to run
 * between a tap and its check, since screens, ads and pop-ups take a moment to appear or leave.
 * One test carries a single record through a whole week; the others cover a late ad reward, an
 * equipped shop knife, the drawn picture and an ad that is not available.
 */
#include "screens/SignInPanel.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "gameplay/KnifeManager.h"
#include "tests/screens/DailyRewardsFixture.h"

namespace QX {
namespace {

using test::SentEvents;

// The inherited constructors let a derived fixture hand its own configuration text to the base, as
// the one without ads does.
class SignInPanelTest : public test::DailyRewardsTest {
protected:
    using DailyRewardsTest::DailyRewardsTest;

    // A failed tap is recorded with EXPECT, since ASSERT cannot be used in a function that returns
    // a value. The caller therefore has to check the result for null before using it.
    SignInPanel* OpenFromHome() {
        EXPECT_TRUE(Tap(Home(), "BeforTouch/SigninButton"));
        m_App.RunFor(0.3);
        return FindAs<SignInPanel>(UIID::SigninPanel);
    }
    // A failing ASSERT leaves this helper but not the calling test. After a successful close the
    // panel is no longer registered, so the caller must look it up again instead of keeping the
    // old pointer.
    void CloseScreen(SignInPanel* screen) {
        ASSERT_TRUE(Tap(screen, "Card/CloseButton"));
        m_App.RunFor(0.45);
        ASSERT_EQ(Find(UIID::SigninPanel), nullptr);
    }

    static engine::Transform* Face(const SignInPanel* screen, int day) {
        // The day counts from 0, so day 7 of the cycle is index 6.
        return screen->m_DayButton[static_cast<std::size_t>(day)]->transform().Find("BeforeClick");
    }
    // Which day cells still show the face of a day not yet claimed, "1" or "0" for days 1 to 7.
    static std::string Faces(const SignInPanel* screen) {
        std::string shown;
        for (int day = 0; day < SignInPanel::kDays; ++day)
            shown += Face(screen, day)->gameObject().activeSelf() ? "1" : "0";
        return shown;
    }
    // The sprites of the two buttons and their labels.
    static std::string Buttons(const SignInPanel* screen) {
        // The label is taken as the button's first child; another child placed before it would
        // change what this reads.
        auto label = [](const engine::Ref<engine::Button>& button) {
            return SpriteOf(button->transform().GetChild(0));
        };
        return SpriteOf(&screen->m_GetButton->transform()) + " " + label(screen->m_GetButton) + " " +
               SpriteOf(&screen->m_Get2Button->transform()) + " " + label(screen->m_Get2Button);
    }
    static bool Breathing(const SignInPanel* screen) {
        return screen->m_Get2Button->gameObject().GetComponent<engine::Animator>()->enabled();
    }
};

// The order is that of Buttons(): the plain button, its label, the ad button, its label. Some
// sprite names contain a space themselves, so the text is compared whole and cannot be split at
// spaces.
constexpr const char* kOpenButtons = "组 2_SignInPanel GET_SignInPanel ad_SignInPanel 组 56_SignInPanel";
constexpr const char* kClaimedButtons = "GetHui GetHuiBut Get2Hui Get2HuiBut";

TEST_F(SignInPanelTest, AWeekOfClaimsAdvancesOnlyByClaimsAndEndsInAWeapon) {
    struct Day {
        int daysLater;     // since the previous start of the game
        int cycleDay;      // the day of the cycle shown as today
        bool doubled;      // claimed for an advertisement
        const char* gold;  // the pop-up's amount; "" for the weapon
        const char* faces; // cells still unclaimed when the screen opens
    };
    // The first row has no days to wait and uses the start made by the fixture. The amounts are
    // compared and added as they stand, so a row claimed for an ad already holds what the ad pays.
    const Day week[] = {
        {0, 0, false, "20", "1111111"}, {1, 1, true, "60", "0111111"},
        {2, 2, false, "50", "0011111"}, // a missed day neither advances nor resets the cycle
        {1, 3, true, "40", "0001111"},  {1, 4, false, "30", "0000111"},
        {1, 5, true, "100", "0000011"}, {1, 6, false, "", "0000001"},
    };
    // One recorder serves the whole week, which is why its list is emptied before each claim.
    SentEvents sent({EventID::UnLockWeapon, EventID::ShowWeaponPoint});
    for (const Day& d : week) {
        SCOPED_TRACE("cycle day " + std::to_string(d.cycleDay + 1));
        if (d.daysLater > 0) StartDaysLater(d.daysLater);
        m_App.RunFor(1.05);
        EXPECT_TRUE(Home()->signinSequence.has_value()) << "the sign-in button wiggles while today is open";
        EXPECT_EQ(Player().GetSignInDay(), d.cycleDay);

        SignInPanel* screen = OpenFromHome();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Faces(screen), d.faces);
        EXPECT_EQ(Buttons(screen), kOpenButtons);
        // Today's cell takes the sprite "use1", except on the seventh day, whose weapon cell keeps
        // a sprite of its own.
        EXPECT_EQ(SpriteOf(Face(screen, d.cycleDay)), d.cycleDay == 6 ? "7_SignInPanel" : "use1");
        EXPECT_TRUE(screen->mySequence.has_value()) << "today's cell pulses";
        EXPECT_TRUE(Breathing(screen));

        // Clearing after the screen has opened leaves just the events of the claim. Gold and
        // weapon are read here for the same reason: each day is measured against its own start.
        sent.sent.clear();
        const int gold = Gold();
        const int weapon = Player().GetUseWeaponId();
        if (d.doubled) {
            ASSERT_TRUE(Tap(screen, "Card/Get2Button"));
            EXPECT_TRUE(Player().m_IsWatchAd) << "the return from the ad opens no offer";
            EXPECT_EQ(Find(UIID::GetPanel), nullptr) << "nothing is paid before the ad";
            CloseSimulatedAd();
        } else {
            ASSERT_TRUE(Tap(screen, "Card/GetButton"));
        }
        m_App.RunFor(0.3);
        // The day wraps at the end of the week: after the claim at index 6, (6 + 1) % 7 gives 0.
        EXPECT_EQ(Player().GetSignInDay(), (d.cycleDay + 1) % SignInPanel::kDays);
        EXPECT_TRUE(Player().GetIsGetSigninReward());
        EXPECT_EQ(Buttons(screen), kClaimedButtons);
        EXPECT_FALSE(Breathing(screen));
        EXPECT_FALSE(screen->mySequence.has_value());
        EXPECT_FALSE(Face(screen, d.cycleDay)->gameObject().activeSelf());
        // An empty amount begins with the terminating zero, so this is false for the weapon row
        // alone.
        if (*d.gold) {
            EXPECT_EQ(PopUpGold(), d.gold);
            EXPECT_TRUE(sent.sent.empty());
        } else {
            // The lists are compared whole, so the unlock has to be sent before the point is
            // shown, and each of them once.
            EXPECT_EQ(sent.sent, (std::vector<EventID>{EventID::UnLockWeapon, EventID::ShowWeaponPoint}));
            EXPECT_NE(Find(UIID::GetPanel), nullptr) << "the new weapon is shown";
            EXPECT_NE(Player().GetUseWeaponId(), weapon) << "and equipped";
        }
        ClaimPopUp();
        // The gold is compared after the pop-up's claim. The weapon day has no amount and must
        // leave the gold unchanged.
        EXPECT_EQ(Gold(), gold + (*d.gold ? std::stoi(d.gold) : 0));

        // Today is taken: neither button pays again.
        ASSERT_TRUE(Tap(screen, "Card/GetButton"));
        ASSERT_TRUE(Tap(screen, "Card/Get2Button"));
        m_App.RunFor(0.3);
        EXPECT_FALSE(SimulatedAdShown()) << "no ad is asked for";
        EXPECT_EQ(Find(UIID::GetPanel), nullptr);
        // A second payment would also have moved the cycle on by another day, which this would
        // show even if no pop-up appeared.
        EXPECT_EQ(Player().GetSignInDay(), (d.cycleDay + 1) % SignInPanel::kDays);
        CloseScreen(screen);
        m_App.RunFor(1.05);
        EXPECT_FLOAT_EQ(Home()->m_SigninButton->transform().localEulerAngles().z, 0) << "the wiggle stops";
    }

    // The week is over: the same day shows every cell open again, with nothing to take.
    SignInPanel* screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Faces(screen), "1111111");
    EXPECT_EQ(Buttons(screen), kClaimedButtons);
    EXPECT_FALSE(screen->mySequence.has_value());
    CloseScreen(screen);
    // The seventh claim and the opening above fall on the same day. The buttons open again after
    // the date changes, not as soon as the cycle returns to index 0.
    StartDaysLater(1);
    screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Buttons(screen), kOpenButtons) << "a new week begins at day 1";
    EXPECT_EQ(SpriteOf(Face(screen, 0)), "use1");
}

TEST_F(SignInPanelTest, AnAdRewardThatArrivesAfterTodaysClaimPaysNothing) {
    SignInPanel* screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    const int gold = Gold();
    ASSERT_TRUE(Tap(screen, "Card/Get2Button"));
    // The ad has to be up before the plain claim is made; otherwise its reward could not arrive
    // late and the test would prove nothing.
    ASSERT_TRUE(SimulatedAdShown());
    // The plain claim is taken while the ad is still up.
    ASSERT_TRUE(Tap(screen, "Card/GetButton"));
    ASSERT_EQ(PopUpGold(), "20");
    ClaimPopUp();
    CloseSimulatedAd();
    // This gives the reward of the closed ad time to arrive before the checks that it changed
    // nothing.
    m_App.RunFor(0.5);
    EXPECT_EQ(Find(UIID::GetPanel), nullptr) << "the late reward opens no second pop-up";
    EXPECT_EQ(Gold(), gold + 20);
    EXPECT_EQ(Player().GetSignInDay(), 1) << "the cycle moved on once";
}

TEST_F(SignInPanelTest, TheDaySevenKnifeStaysEquippedAfterAnEarlierShopDraw) {
    // Adding the difference brings the gold to exactly 500 whatever it was before: from 120 it
    // adds 380.
    Player().AddGoldCount(500 - Gold());
    AbstractPanel* shop = OpenWeaponShop();
    ASSERT_TRUE(Tap(shop, "Card/UnlockButton"));
    m_App.RunFor(0.5);
    ClaimPopUp();
    // The draw has to be finished before the equipped weapon is read, or the comparison below
    // would use the wrong knife.
    m_App.RunFor(1.5);
    const int drawn = Player().GetUseWeaponId();
    ASSERT_GT(drawn, 0) << "the shop's draw is equipped";
    ASSERT_TRUE(Tap(shop, "Card/CloseButton"));
    m_App.RunFor(0.6);
    ASSERT_EQ(Find(UIID::WeaponPanel), nullptr);

    // Moves the cycle forward without claiming, so the weapon day is still open when the screen is
    // shown.
    for (int day = 0; day < SignInPanel::kWeaponDay; ++day) Player().SetSignInDay();
    SignInPanel* screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap(screen, "Card/GetButton"));
    m_App.RunFor(0.3);
    const int won = Player().GetUseWeaponId();
    EXPECT_NE(won, drawn);
    EXPECT_TRUE(Player().GetWeaponInfoHelper()->GetInfoByKey(won)->GetIsUnlock());
    ClaimPopUp();
    // The extra second would let a step left over from the shop's draw run and equip the older
    // knife again.
    m_App.RunFor(1);
    EXPECT_EQ(Player().GetUseWeaponId(), won) << "the claim completes no old draw";
    EXPECT_EQ(KnifeManager::S()->m_Knife->name(), "Knife" + std::to_string(won)) << "the new knife is in the hand";
}

TEST_F(SignInPanelTest, TheScreenIsDrawnWithEverySpriteAndTodaysCellStandsOut) {
    // The sign-in button of the home screen, 96 from the left and 270 from the top.
    const engine::Texture2D screen = Screenshot(6, std::string(kCloseOffer) + "4.5 down 96 1010\n4.6 up\n");
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    EXPECT_LT(PixelsIn(screen, 20, 140, 700, 1160, MissingSprite), 4000) << "less than a cell of white";
    // The two limits on green keep out both reds and yellows. The counts below, above 200 against
    // under 20, leave room for blended edge pixels.
    auto orangeEdge = [](engine::Color32 c) { return c.r > 220 && c.g > 90 && c.g < 150 && c.b < 60; };
    EXPECT_GT(PixelsIn(screen, 50, 270, 260, 530, orangeEdge), 200) << "day 1, today, is ringed in orange";
    EXPECT_LT(PixelsIn(screen, 460, 270, 670, 530, orangeEdge), 20) << "day 3 is not";
}

// Starts the app with ad units 8, 9 and 10 set to "nofill", so the ad button finds nothing to
// show.
class SignInWithoutAdsTest : public SignInPanelTest {
protected:
    SignInWithoutAdsTest()
        : SignInPanelTest(R"({"ads": {"units": {"8": {"fill": "nofill"}, "9": {"fill": "nofill"},
                                                                 "10": {"fill": "nofill"}}}})") {}
};

TEST_F(SignInWithoutAdsTest, NoAdReadyTellsOfTheNetworkAndLeavesTodayOpen) {
    SignInPanel* screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    const int gold = Gold();
    ASSERT_TRUE(Tap(screen, "Card/Get2Button"));
    m_App.RunFor(0.3);
    EXPECT_NE(Find(UIID::NoNETPanel), nullptr);
    m_App.RunFor(35); // past the wait for an ad that did not come
    // The missing ad must not use up the day: no claim is recorded, the cycle stays at index 0 and
    // both buttons still look open.
    EXPECT_FALSE(Player().GetIsGetSigninReward());
    EXPECT_EQ(Player().GetSignInDay(), 0);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Buttons(screen), kOpenButtons);
}

} // namespace
} // namespace QX
