/*
 * Plays through the home screen's timed gifts as a user would: a test sets today's seconds, claims
 * and countdown, opens the gift screen with a tap, lets app time run and compares what is drawn
 * with the player's record. The countdown lives both in a static of HomePanel and in the record,
 * so the fixture writes the two together. Gold from the gift screen waits for a pop-up to be
 * claimed, while the stand-alone slot button and opener pay at once.
 */
#include "screens/TimePanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/screens/DailyRewardsFixture.h"

namespace QX {
namespace {

using test::SentEvents;

class TimePanelTest : public test::DailyRewardsTest {
protected:
    // Returns null if the screen did not open. The tap is checked with EXPECT because gtest's
    // ASSERT macros need a void function, so callers assert the pointer before using it.
    TimePanel* OpenFromHome() {
        EXPECT_TRUE(Tap(Home(), "BeforTouch/TimeReward"));
        m_App.RunFor(0.3);
        return FindAs<TimePanel>(UIID::TimePanel);
    }
    void CloseScreen(TimePanel* screen) {
        ASSERT_TRUE(Tap(screen, "Card/CloseButton"));
        m_App.RunFor(0.45);
        ASSERT_EQ(Find(UIID::TimePanel), nullptr);
    }

    // Per slot: "R" ready (enabled), "C" claimed (no lock), "L" locked.
    static std::string Slots(const TimePanel* screen) {
        std::string shown;
        for (const auto& button : screen->m_TimeButton) {
            const bool locked = button->transform().Find("lock")->gameObject().activeSelf();
            // Enabled wins over the lock, so a claimable slot reads R whatever its lock shows. The
            // lock tells the two kinds of disabled slot apart: on gives L, off gives C. With the
            // first gift taken and the rest out of reach the result is "CLLLLLL".
            shown += button->interactable() ? "R" : locked ? "L" : "C";
        }
        return shown;
    }
    static std::string LockSprite(const TimePanel* screen, int slot) {
        return SpriteOf(screen->m_TimeButton[static_cast<std::size_t>(slot)]->transform().Find("lock/Bg"));
    }
    static std::string Digits() {
        std::string shown;
        for (std::size_t i = 0; i < 4; ++i) shown += SpriteOf(Home()->m_NumImage[i].get());
        return shown;
    }
    // Today's play as the home screen and the record keep it, with the slots before `claimed`
    // taken and the countdown at `left`.
    void PlayedToday(int seconds, int claimed, int left) {
        // Both copies have to agree: the running home screen has its own values, and a new start
        // reads the record. Claims are added here and not cleared, so a second call keeps the
        // slots taken earlier.
        Home()->m_TimeSum = seconds;
        HomePanel::m_TimeShow = left;
        Player().SetTimeSum(seconds);
        Player().SetTimeShow(left);
        for (int slot = 0; slot < claimed; ++slot) Player().SetTimeReward(slot, true);
    }
};

TEST_F(TimePanelTest, TheFirstMinuteOfPlayReadiesFifteenGoldPaidOnceThroughThePopUp) {
    TimePanel* screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Slots(screen), "LLLLLLL") << "a new day starts with every gift locked";
    EXPECT_EQ(screen->m_GoldSum->text(), std::to_string(Gold()));
    CloseScreen(screen);

    m_App.RunFor(59.05);
    EXPECT_EQ(Digits(), "0001");
    EXPECT_FALSE(Home()->mySequence.has_value()) << "no wiggle while the countdown runs";
    m_App.RunFor(1);
    EXPECT_EQ(HomePanel::m_TimeShow, 0);
    EXPECT_EQ(Player().GetTimeSum(), 60);
    m_App.RunFor(1);
    EXPECT_TRUE(Home()->mySequence.has_value()) << "the gift wiggles: a reward waits";
    m_App.RunFor(5);
    EXPECT_EQ(Player().GetTimeSum(), 60) << "an unclaimed gift holds the count";

    screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Slots(screen), "RLLLLLL");
    EXPECT_EQ(LockSprite(screen, 0), "use1");
    const int gold = Gold();
    // The point is taken while the screen is open, since the first tap closes it and the slot
    // could not be looked up afterwards. The second tap hits the same spot three frames later and
    // must not claim again.
    const auto slot = PointOf(screen, "Card/Slots/Slot1");
    ASSERT_TRUE(slot);
    m_App.Tap(*slot);
    m_App.RunFrames(3);
    m_App.Tap(*slot);
    m_App.RunFrames(3);
    EXPECT_EQ(Find(UIID::TimePanel), nullptr) << "the claim closes the screen at once";
    EXPECT_EQ(PopUpGold(), "15");
    // 120 leads from the first gift at 60 seconds to the second at 180. It is set at the claim,
    // before the pop-up has paid any gold.
    EXPECT_EQ(HomePanel::m_TimeShow, 120);
    EXPECT_EQ(Player().GetTimeShow(), 120);
    EXPECT_TRUE(Player().GetTimeReward(0));
    EXPECT_EQ(Gold(), gold) << "the pop-up pays when it is claimed";
    ClaimPopUp();
    EXPECT_EQ(Gold(), gold + 15);

    m_App.RunFor(1);
    EXPECT_EQ(Digits(), "0159") << "the next countdown runs from 120";
    EXPECT_EQ(Player().GetTimeSum(), 61);
    screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Slots(screen), "CLLLLLL") << "the claimed gift shows without its lock and stays disabled";
    ASSERT_FALSE(Tap(screen, "Card/Slots/Slot1/lock")) << "nothing left to tap";
    EXPECT_EQ(Gold(), gold + 15);
}

TEST_F(TimePanelTest, EachClaimSetsTheCountdownThatEndsAtTheNextGift) {
    const auto& slots = PlayTimeSlots::All();
    // Stops before the last slot, which has no next threshold and gives an item instead of gold.
    // That also keeps the read of slot + 1 inside the table.
    for (int slot = 0; slot < PlayTimeSlots::kLast; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot + 1));
        const PlayTimeSlot& gift = slots[static_cast<std::size_t>(slot)];
        PlayedToday(gift.threshold, slot, 0);
        TimePanel* screen = OpenFromHome();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Slots(screen), std::string(static_cast<std::size_t>(slot), 'C') + "R" +
                                     std::string(static_cast<std::size_t>(PlayTimeSlots::kLast - slot), 'L'));
        ASSERT_TRUE(Tap(&screen->m_TimeButton[static_cast<std::size_t>(slot)]->transform()));
        EXPECT_EQ(PopUpGold(), std::to_string(gift.gold));
        ClaimPopUp();
        EXPECT_EQ(gift.threshold + HomePanel::m_TimeShow, slots[static_cast<std::size_t>(slot) + 1].threshold);
    }
}

TEST_F(TimePanelTest, TheLastGiftAtHalfAnHourUnlocksAnItemAndEndsTheWiggle) {
    PlayedToday(1799, 6, 1);
    m_App.RunFor(1.05);
    EXPECT_EQ(Player().GetTimeSum(), 1800);
    m_App.RunFor(1);
    for (const auto& digit : Home()->m_NumImage)
        EXPECT_FALSE(digit->gameObject().activeSelf()) << "the day's play time is over";
    EXPECT_TRUE(Home()->mySequence.has_value());

    TimePanel* screen = OpenFromHome();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Slots(screen), "CCCCCCR");
    EXPECT_EQ(LockSprite(screen, 6), "use2");
    const auto& items = *Player().m_FruitInfoList;
    // Holds on to the first locked item before the claim, because the same search made afterwards
    // would find a different one. At least one item must still be locked here, as the search
    // result is dereferenced.
    const auto firstLocked =
        *std::find_if(items.begin(), items.end(), [](const auto& item) { return !item->GetIsUnlock(); });
    // UnLockWeapon is listened for to prove its absence: this screen's last gift unlocks a fruit.
    // The events are compared in order, the unlock before its point.
    SentEvents sent({EventID::UnLockFruit, EventID::ShowFruitPoint, EventID::UnLockWeapon});
    ASSERT_TRUE(Tap(screen, "Card/Slots/Slot7"));
    EXPECT_EQ(sent.sent, (std::vector<EventID>{EventID::UnLockFruit, EventID::ShowFruitPoint}));
    EXPECT_TRUE(firstLocked->GetIsUnlock());
    EXPECT_TRUE(Player().GetTimeReward(6));
    EXPECT_EQ(Find(UIID::TimePanel), nullptr);
    EXPECT_NE(Find(UIID::GetPanel), nullptr) << "the item is shown";
    ClaimPopUp();
    // With the seventh gift taken nothing waits, so the sequence is dropped and the gift must
    // stand upright, not at the angle where the wiggle stopped.
    m_App.RunFor(1.05);
    EXPECT_FALSE(Home()->mySequence.has_value()) << "no more gifts today";
    EXPECT_FLOAT_EQ(Home()->m_TimeReward->transform().Find("Gift")->localEulerAngles().z, 0);
}

TEST_F(TimePanelTest, ANewDayLocksEveryGiftAgainAndTheCountdownStartsFromAMinute) {
    PlayedToday(300, 3, 300);
    StartDaysLater(1);
    EXPECT_EQ(Player().GetTimeSum(), 0);
    EXPECT_EQ(HomePanel::m_TimeShow, 60);
    for (int slot = 0; slot < PlayTimeSlots::kCount; ++slot) EXPECT_FALSE(Player().GetTimeReward(slot));
    PlayedToday(0, 0, 60);
    StartDaysLater(365);
    EXPECT_EQ(HomePanel::m_TimeShow, 60);
    // Only the record gets 42, while the static still holds 60. Finding 42 in the static after the
    // start shows that it was loaded from the record and not reset to a minute.
    Player().SetTimeShow(42);
    StartDaysLater(0);
    EXPECT_EQ(HomePanel::m_TimeShow, 42) << "a second start on the same day goes on";
}

TEST_F(TimePanelTest, TheScreenIsDrawnWithEverySprite) {
    // The play-time button of the home screen, 96 from the left and 450 from the top.
    const engine::Texture2D screen = Screenshot(6, std::string(kCloseOffer) + "4.5 down 96 830\n4.6 up\n");
    ASSERT_GT(screen.width(), 0);
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    EXPECT_LT(PixelsIn(screen, 20, 140, 700, 1160, MissingSprite), 4000) << "less than a cell of white";
    EXPECT_GT(PixelsIn(screen, 60, 340, 660, 1000, GoldText), 2000) << "the coins of the gifts";
}

// The small components of the feature, on buttons of their own over the home screen.
class PlayTimeComponentsTest : public TimePanelTest {
protected:
    // A button with its image, named `name`, in the middle of the home screen; `setUp` adds the
    // component under test before the object wakes.
    template <class T>
    T* ButtonWith(const std::string& name, const std::function<void(T&, engine::Button&)>& setUp) {
        engine::GameObject* object = engine::GameObject::Create(name, &Home()->transform());
        object->SetActive(false);
        engine::EnsureRectTransform(*object).set_sizeDelta({160, 160});
        object->AddComponent<engine::Image>()->set_raycastTarget(true);
        auto* button = object->AddComponent<engine::Button>();
        T* component = object->AddComponent<T>();
        setUp(*component, *button);
        object->SetActive(true);
        m_App.RunFrames(1);
        return component;
    }
};

TEST_F(PlayTimeComponentsTest, ATimeButtonPaysItsReadySlotOnceByItself) {
    // The object's name is what tells one slot button from another here: "3" claims reward index
    // 2, "7" claims index 6.
    auto make = [this](const std::string& name) {
        return ButtonWith<TimeButton>(name, [this](TimeButton& slot, engine::Button& button) {
            slot.m_ActionButton = &button;
            slot.m_Bg = button.gameObject().GetComponent<engine::Image>();
            slot.m_SpritesData = Home()->m_SpritesData;
        });
    };
    PlayedToday(300, 2, 0);
    TimeButton* third = make("3");
    const int gold = Gold();
    // The slot buttons and the opener have no sounds of their own.
    ASSERT_TRUE(TapQuietly(&third->transform()));
    // The first tap has disabled the button, so this one's result is not asserted; what matters is
    // a gain of 50 and not 100.
    TapQuietly(&third->transform());
    EXPECT_EQ(Gold(), gold + 50) << "paid at once, and once";
    EXPECT_EQ(HomePanel::m_TimeShow, 300);
    EXPECT_TRUE(Player().GetTimeReward(2));
    EXPECT_EQ(SpriteOf(third->m_Bg.get()), "hui");
    EXPECT_FALSE(third->m_ActionButton->interactable());
    EXPECT_EQ(Find(UIID::GetPanel), nullptr);
    // Buttons from ButtonWith share the middle of the screen, so the used one is hidden before the
    // next is built; otherwise it could take the tap.
    third->gameObject().SetActive(false);

    TimeButton* fourth = make("4");
    // The tap itself succeeds: with 300 seconds played, the fourth gift, due at 600, is held back
    // by how the click is handled.
    ASSERT_TRUE(TapQuietly(&fourth->transform()));
    EXPECT_EQ(Gold(), gold + 50) << "a slot not yet reached pays nothing";
    EXPECT_FALSE(Player().GetTimeReward(3));
    fourth->gameObject().SetActive(false);

    PlayedToday(1800, 6, 0);
    SentEvents sent({EventID::UnLockWeapon, EventID::ShowWeaponPoint});
    TimeButton* seventh = make("7");
    ASSERT_TRUE(TapQuietly(&seventh->transform()));
    EXPECT_EQ(sent.sent, (std::vector<EventID>{EventID::UnLockWeapon, EventID::ShowWeaponPoint}));
    EXPECT_EQ(Player().GetUseWeaponId(), 1) << "the first locked weapon, equipped";
    EXPECT_TRUE(Player().GetTimeReward(6));
}

TEST_F(PlayTimeComponentsTest, TheOpenersOwnCheckPaysTheHighestSlotItsSecondsReach) {
    auto* opener = ButtonWith<DurationTime>("Opener", [](DurationTime&, engine::Button&) {});
    struct Case {
        int seconds;
        int gold;
        int countdown;
        bool weapon;
    };
    SentEvents sent({EventID::UnLockWeapon});
    // One call pays a single slot and leaves out the lower ones: 650 seconds give 100, without the
    // 15 of the first minute. The countdown becomes that slot's full gap, however much of it has
    // passed: 1799 sets 600 although the last gift is one second away. 59 reaches no slot, and
    // 1800 unlocks a weapon without gold.
    for (const Case c : {Case{59, 0, 60, false}, Case{60, 15, 120, false}, Case{650, 100, 300, false},
                         Case{1799, 200, 600, false}, Case{1800, 0, 0, true}}) {
        sent.sent.clear();
        const int gold = Gold();
        opener->m_Seconds = c.seconds;
        opener->m_TimeShow = 60;
        opener->CheckReward();
        EXPECT_EQ(Gold(), gold + c.gold) << c.seconds;
        EXPECT_EQ(opener->m_TimeShow, c.countdown) << c.seconds;
        EXPECT_EQ(sent.sent.size(), c.weapon ? 1u : 0u) << c.seconds;
        m_App.RunFrames(2);
        if (Find(UIID::GetPanel)) ClaimPopUp();
    }
}

TEST_F(PlayTimeComponentsTest, TheOpenerOpensTheScreenAndTheDayCellTurnsOverOnItsClick) {
    auto* opener = ButtonWith<DurationTime>(
        "Opener", [](DurationTime& component, engine::Button& button) { component.m_TimeReward = &button; });
    ASSERT_TRUE(TapQuietly(&opener->transform())); // no sound of its own
    m_App.RunFor(0.3);
    auto* screen = FindAs<TimePanel>(UIID::TimePanel);
    ASSERT_NE(screen, nullptr);
    CloseScreen(screen);
    opener->gameObject().SetActive(false);

    engine::GameObject* before = nullptr;
    engine::GameObject* after = nullptr;
    // Set-up fills the two outer pointers while the object is inactive, so the component has both
    // faces before it is enabled.
    auto* cell = ButtonWith<DayButton>("Day", [&](DayButton& component, engine::Button& button) {
        before = engine::GameObject::Create("Before", &button.transform());
        after = engine::GameObject::Create("After", &button.transform());
        component.m_ActionButton = &button;
        component.m_BeforeClick = before;
        component.m_AfterClick = after;
    });
    EXPECT_TRUE(before->activeSelf());
    EXPECT_FALSE(after->activeSelf());
    ASSERT_TRUE(TapQuietly(&cell->transform()));
    EXPECT_FALSE(before->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    // The cell is still in its clicked state here, so switching it off and on shows that enabling
    // resets it.
    cell->gameObject().SetActive(false);
    cell->gameObject().SetActive(true);
    EXPECT_TRUE(before->activeSelf()) << "each enabling shows the face before the click";
    EXPECT_FALSE(after->activeSelf());
}

} // namespace
} // namespace QX
