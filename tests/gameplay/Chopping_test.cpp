// The knife, its rays and the cut of an item, played as a player holds the pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "framework/EventID.h"
#include "framework/EventSystem.h"
#include "gameplay/CameraControl.h"
#include "gameplay/Fruit.h"
#include "gameplay/FruitManager.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "resources/GameObjectPoolMgr.h"
#include "tests/support/PlaySceneFixture.h"

namespace QX {
namespace {

using test::SentEvents;

// Every test that holds the pointer presses and releases at this one point, off the UI, so a press
// here is free to chop.
constexpr engine::Vector2 kFinger{200, 300};

class ChoppingTest : public test::PlaySceneTest {
protected:
    // The scene must be running before a test body starts, because the accessors below dereference
    // the managers without a check.
    ChoppingTest() { StartPlay(); }
    static KnifeManager& Knife() { return *KnifeManager::S(); }
    static RoadManager& Road() { return *RoadManager::S(); }
    static LevelManager& Level() { return *LevelManager::S(); }

    // The row cleared and the road stopped, so that only what a test places meets the rays.
    void ClearRoad() {
        // The row is recycled before the road is stopped, and two frames pass before the test
        // places anything of its own.
        EventSystem::S().Send(EventID::RecyleAllFruit);
        Road().m_RoadSpeed = 0;
        m_App.RunFrames(2);
    }
    // A pooled road item standing still on the road with its front `ahead` past the knife line.
    engine::GameObject& PlaceItem(const std::string& name, float ahead = 0.05f) {
        // The item's centre lies half its length behind its front, and the knife line is at z =
        // -1. With a length of 2 and `ahead` 0.3 the centre goes to -1.7, which puts the front at
        // -0.7, 0.3 past the line.
        engine::GameObject* item = GameObjectPoolMgr::S()->Allocate(name);
        EXPECT_NE(item, nullptr) << name;
        item->transform().SetParent(nullptr, false);
        const float length = item->GetComponent<Fruit>()->m_FruitLen;
        item->transform().set_position({0, 0.3f, -1 - length / 2 + ahead});
        // Only items made of pieces carry this root, so a stone or the pillow can be placed
        // without it. Init runs after the item has its position.
        if (auto* root = item->GetComponent<FruitItemRootObj>()) root->Init();
        m_App.RunFrames(1);
        return *item;
    }
    // One flag per piece, in the order of m_ItemChild: true while the piece is kinematic, so still
    // part of the item, and false once a cut has freed it. The item must have a FruitItemRootObj
    // and each piece a Rigidbody, as neither is checked.
    static std::vector<bool> Held(const engine::GameObject& item) {
        std::vector<bool> held;
        for (const auto& piece : item.GetComponent<FruitItemRootObj>()->m_ItemChild)
            held.push_back(piece->GetComponent<engine::Rigidbody>()->isKinematic());
        return held;
    }
};

TEST_F(ChoppingTest, TheKnifeOfTheEquippedWeaponHangsFromTheArmWithItsBladeAndAHiddenFractureCopy) {
    for (int weapon : {0, 7, 35}) {
        Player().m_UseWeaponId = weapon;
        // Repeating the respawn is what gives the child count below its meaning: a copy left
        // behind by an earlier round would make it more than one.
        for (int again = 0; again < 3; ++again) Knife().Respawn();
        m_App.RunFrames(1);
        engine::GameObject& knife = *Knife().m_Knife;
        EXPECT_EQ(knife.name(), "Knife" + std::to_string(weapon));
        EXPECT_EQ(knife.transform().parent(), Knife().m_parent.get());
        EXPECT_EQ(knife.transform().localScale().x, 1.5f);
        EXPECT_TRUE(knife.transform().Find("Model/Blade/dao")->gameObject().activeInHierarchy());
        engine::Transform& fracHolder = *Knife().transform().GetChild(0)->GetChild(0);
        ASSERT_EQ(fracHolder.childCount(), 1) << "each respawn leaves one fracture copy, of the knife in use";
        // rfind with start 0 can match only at the beginning, so this asks for the prefix and
        // leaves room for a suffix after the weapon's number.
        EXPECT_EQ(fracHolder.GetChild(0)->gameObject().name().rfind("KnifeFrac" + std::to_string(weapon), 0), 0u);
        EXPECT_FALSE(fracHolder.GetChild(0)->gameObject().activeSelf());
    }
}

TEST_F(ChoppingTest, AHeldPointerChopsAtOnceAndTheHoldGrowsByAFramePerPoll) {
    ClearRoad();
    m_App.Press(kFinger);
    m_App.RunFrames(3);
    EXPECT_TRUE(Knife().m_isTouch) << "the first stroke starts on the first held poll";
    EXPECT_TRUE(Player().GetIsStartGame());
    // Two seconds are 120 frames and so 60 polls; at 1/60 s each they bring the hold to about 1 s,
    // half the time that really passed.
    m_App.RunFor(2);
    // The poll runs on every second frame at 60 frames a second, each adding one frame.
    EXPECT_NEAR(Knife().m_DurCutTime, 1.0f, 0.05f);
    const int chops = Player().GetScore();
    EXPECT_GE(chops, 10);
    m_App.Release(kFinger);
    m_App.RunFor(0.5);
    // Half a second gives 15 polls, which take 0.25 s off the 1 s reached before.
    EXPECT_NEAR(Knife().m_DurCutTime, 0.75f, 0.05f) << "a release lets it fall by a frame per poll";
    EXPECT_LE(Player().GetScore(), chops + 1) << "at most the stroke under way finishes";
}

// On a phone: one finger off the UI chops; a first finger on the UI or a second finger never.
TEST(PhoneTouches, OnlyOneFingerOffTheUiChopsAndEveryOtherCountIsLogged) {
    testing_support::CapturedLog log;
    struct Case {
        int touches;
        bool firstOverUi;
        bool chops;
    };
    // The order of the rows matters. One log collects the lines of all rows, so the allowed single
    // touch must come before the refused one; after it, the message for one touch would already be
    // there. No touch at all is allowed too and logs nothing.
    const Case cases[] = {{1, false, true}, {0, false, true}, {1, true, false}, {2, false, false}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.touches) + (c.firstOverUi ? " over the UI" : ""));
        EXPECT_EQ(KnifeManager::TouchesAllowChop(c.touches, c.firstOverUi), c.chops);
        EXPECT_EQ(log.Has(engine::LogChannel::Error, "No chop, touches: " + std::to_string(c.touches)), !c.chops);
    }
}

TEST_F(ChoppingTest, TheUnusedTurnsFlipBetweenTheirTwoRotationsAndTheInstantChangesNothing) {
    const engine::Vector3 before = Knife().m_Knife->transform().localEulerAngles();
    Knife().KnifeInstant();
    EXPECT_EQ(Knife().m_Knife->transform().localEulerAngles(), before);

    // Each turn is listed with the target expected after each of its three calls. The third value
    // equals the first, which shows that the turn flips back and does not go on to a further
    // angle.
    const std::vector<std::pair<void (KnifeManager::*)(), std::vector<float>>> turns = {
        {&KnifeManager::RotationKnife, {50, 0, 50}}, {&KnifeManager::RotationKnife2, {30, 10, 30}}};
    for (const auto& [turn, targets] : turns) {
        // Both turns count on the same step, so it goes back to 0 to start each list at its first
        // target.
        Knife().m_RotationStep = 0;
        for (float target : targets) {
            (Knife().*turn)();
            EXPECT_FLOAT_EQ(Knife().m_TargetRotationZ, target);
        }
    }
    engine::Transform& holder = *Knife().m_parent;
    for (float rocked : {-50.f, 0.f, -50.f}) {
        Knife().KnifeRotation();
        // An angle above 180 is read as its negative equal, so 310 compares as -50.
        const float z = holder.localEulerAngles().z;
        EXPECT_NEAR(z > 180 ? z - 360 : z, rocked, 0.01f);
    }
}

TEST_F(ChoppingTest, ATapCountsOneChopWithItsExtraStrokes) {
    ClearRoad();
    m_App.Press(kFinger);
    m_App.RunFrames(4);
    m_App.Release(kFinger);
    // The second after the release leaves time for the extra strokes to run, which must not add to
    // the score of one.
    m_App.RunFor(1);
    EXPECT_EQ(Player().GetScore(), 1);
    EXPECT_EQ(Knife().m_TimerKnifeId, -3) << "both extra strokes have run";
}

TEST_F(ChoppingTest, TheHalfStrokeShortensWithTheHoldAndTheLongHoldValueLastsUntilTheRoadIsFast) {
    struct Case {
        const char* what;
        ModeType mode;
        float hold;
        float roadSpeed;
        float cutTime; // before the stroke
        float next;
    };
    // The normal rows up to the floor lose 0.01 for each second held: 0.06 at rest, 0.045 at 1.5
    // s, 0.03 from 3 s on. The aggressive rows start from the cut time they are given, going from
    // 0.05 to 0.048 in one call and staying at 0.02 once there.
    const Case cases[] = {
        {"at rest", ModeType::Normal, 0, 2.3f, 0.06f, 0.06f},
        {"1.5 s", ModeType::Normal, 1.5f, 2.3f, 0.06f, 0.045f},
        {"the floor from 3 s", ModeType::Normal, 4, 2.3f, 0.06f, 0.03f},
        {"past 5 s on a slow road", ModeType::Normal, 5.5f, 2.3f, 0.06f, 0.02f},
        {"aggressive past 3 s", ModeType::Aggresive, 3.5f, 2.3f, 0.05f, 0.048f},
        {"aggressive not below 0.02", ModeType::Aggresive, 6, 2.3f, 0.02f, 0.02f},
        {"past 5 s as the road gets fast", ModeType::Normal, 5.5f, 2.9f, 0.06f, 0.02f},
    };
    for (const Case& c : cases) {
        Level().m_ModeType = c.mode;
        // Clearing the flag makes the rows independent; a long-hold value used up in one row would
        // otherwise change the next.
        Knife().m_isAddSpeed = false;
        Knife().m_DurCutTime = c.hold;
        Knife().m_CutTime = c.cutTime;
        Road().m_RoadSpeed = c.roadSpeed;
        Knife().KnifeCut();
        EXPECT_NEAR(Knife().m_CutTime, c.next, 1e-4f) << c.what;
    }
    // This call builds on the last row, whose hold of 5.5 s and road speed of 2.9 are still set,
    // so that row has to stay last. The same input now gives the 0.03 floor where it gave 0.02
    // before.
    Knife().KnifeCut();
    EXPECT_NEAR(Knife().m_CutTime, 0.03f, 1e-4f) << "once the road was fast the long-hold value is used up";
}

TEST_F(ChoppingTest, AHitReleasesThePiecesAtTheLineWhichFlyAndFall) {
    ClearRoad();
    SentEvents bar({EventID::CheckBar});
    engine::GameObject& apple = PlaceItem("Apple");
    // The height is taken before the cut, as the fall is measured against it at the end.
    const float startY = apple.GetComponent<FruitItemRootObj>()->m_ItemChild[0]->transform().position().y;
    m_App.Press(kFinger);
    m_App.RunFrames(2);
    m_App.Release(kFinger);
    m_App.RunFrames(1);
    std::vector<bool> held = Held(apple);
    ASSERT_GE(held.size(), 5u);
    EXPECT_EQ(std::vector<bool>(held.begin(), held.begin() + 3), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(held[3]) << "a short release frees the piece at the line and its two neighbours";
    EXPECT_EQ(Level().m_CurrentScore, 20);
    EXPECT_FALSE(bar.sent.empty());
    m_App.RunFor(1.5);
    EXPECT_LT(apple.GetComponent<FruitItemRootObj>()->m_ItemChild[0]->transform().position().y, startY - 0.5f)
        << "freed pieces fall";
}

TEST_F(ChoppingTest, EachScoringReleaseAddsTwentyAndTwentyPerSpeedLevel) {
    ClearRoad();
    struct Case {
        int speedLevel;
        bool longHold;
        int score;
        int heldFrom; // the first piece still held
    };
    // A short release scores 20 * (1 + speed level), so level 2 gives 60. A long hold doubles
    // that, so level 1 gives 80 and level 3 gives 160, but it frees only the first two pieces
    // where a short one frees three.
    for (const Case& c : {Case{0, false, 20, 3}, Case{2, false, 60, 3}, Case{4, false, 100, 3}, Case{1, true, 80, 2},
                          Case{3, true, 160, 2}}) {
        engine::GameObject& apple = PlaceItem("Apple");
        Level().m_CurrentScore = 0;
        Road().m_SpeedLevel = c.speedLevel;
        Knife().m_CutTime = 0.06f;
        Knife().m_DurCutTime = c.longHold ? 1 : 0;
        apple.GetComponent<FruitItemRootObj>()->Split("Apple");
        EXPECT_EQ(Level().m_CurrentScore, c.score)
            << "speed level " << c.speedLevel << (c.longHold ? " long" : " short");
        const std::vector<bool> held = Held(apple);
        // Looking at both sides of the border catches a release that frees too few pieces as well
        // as one that frees too many.
        EXPECT_FALSE(held[c.heldFrom - 1]);
        EXPECT_TRUE(held[c.heldFrom]);
        // The root takes its pieces back before the apple returns to the pool, so that an apple
        // handed out again in the next round starts whole.
        apple.GetComponent<FruitItemRootObj>()->Recycle();
        GameObjectPoolMgr::S()->Recycle(&apple);
    }
}

TEST_F(ChoppingTest, ACutOnlyActsFromTheFirstPieceNotYetCutAndFindsTheLastOnceAllHavePassed) {
    ClearRoad();
    engine::GameObject& apple = PlaceItem("Apple");
    auto& root = *apple.GetComponent<FruitItemRootObj>();
    root.Split("Apple");
    // Pieces 0 to 2 are cut, which makes 3 the first index a later cut may act from.
    EXPECT_EQ(root.m_BeforeIndex, 3);
    Level().m_CurrentScore = 0;
    root.Split("Apple");
    EXPECT_EQ(Level().m_CurrentScore, 0) << "the piece at the line was already cut";
    const int pieces = static_cast<int>(root.m_ItemChild.size());
    // At z = 5 the whole apple is beyond the line at -1. With no piece left to meet the line, the
    // search gives the last valid index, not one past the end.
    apple.transform().set_position({0, 0.3f, 5});
    EXPECT_EQ(FruitItemRootObj::Search(root.m_ItemChild, 0, pieces, -1), pieces - 1);
    root.Recycle();
    EXPECT_EQ(Held(apple), std::vector<bool>(static_cast<std::size_t>(pieces), true));
    EXPECT_EQ(root.m_BeforeIndex, 0);
}

TEST_F(ChoppingTest, ABreakingStonePausesAtOnceAndFailsTwoSecondsLaterOnce) {
    ClearRoad();
    SentEvents events({EventID::Pause, EventID::False});
    engine::GameObject& stone = PlaceItem("Stone1", 0.3f);
    m_App.Press(kFinger);
    m_App.RunFrames(3);
    EXPECT_EQ(events.sent, (std::vector<EventID>{EventID::Pause}));
    EXPECT_TRUE(Player().GetIsCutStone());
    EXPECT_FALSE(stone.GetComponent<engine::MeshRenderer>()->enabled());
    // With the three frames before it this comes to about 1.95 s after the press, just short of
    // the two seconds; the next 0.2 s crosses them.
    m_App.RunFor(1.9);
    EXPECT_EQ(events.sent.size(), 1u);
    m_App.RunFor(0.2);
    // The level flow's False pauses once more before the recorder hears False.
    EXPECT_EQ(events.sent, (std::vector<EventID>{EventID::Pause, EventID::Pause, EventID::False}));
    EXPECT_TRUE(Level().m_IsPause);
    EXPECT_FALSE(Knife().m_Knife->activeSelf()) << "the blown-up knife is hidden";
    m_App.RunFor(1.5);
    EXPECT_FALSE(Player().GetIsCutStone()) << "the stone flag clears 3 s after the hit";
    // The pointer has been held down all along, so this also shows that holding on after the
    // failure does not send a second one.
    EXPECT_EQ(std::count(events.sent.begin(), events.sent.end(), EventID::False), 1);
}

TEST_F(ChoppingTest, AClampingStoneBreaksTheKnifeAndAFreshOneComesAfterTheFailure) {
    ClearRoad();
    PlaceItem("Stone2", 0.3f);
    // The test keeps its own reference because m_Knife will point to the fresh knife later. It
    // turns false when the clamped object is destroyed, which the check after the failure relies
    // on.
    engine::Ref<engine::GameObject> clamped = Knife().m_Knife;
    m_App.Press(kFinger);
    m_App.RunFrames(12);
    EXPECT_TRUE(Knife().m_Frac->activeSelf()) << "the fracture copy shows once the arm has turned";
    EXPECT_FALSE(clamped->transform().Find("Model/Blade/dao")->gameObject().activeSelf());
    EXPECT_NE(clamped->transform().Find("Model/Blade/Handle")->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
    m_App.Release(kFinger);
    m_App.RunFor(2.2);
    EXPECT_FALSE(clamped) << "the clamped knife is discarded";
    ASSERT_TRUE(Knife().m_Knife);
    EXPECT_TRUE(Knife().m_Knife->transform().Find("Model/Blade/dao")->gameObject().activeInHierarchy());
}

TEST_F(ChoppingTest, ABouncingStoneHoldsTheKnifeBackForASecondAndSlowsTheRoad) {
    ClearRoad();
    Road().m_RoadSpeed = Road().m_RoadSpeedList[2];
    Road().m_SpeedLevel = 2;
    // The hit takes one second off the hold, from 2.5 to 1.5, and one level off the road's speed,
    // from 2 to 1.
    Knife().m_DurCutTime = 2.5f;
    PlaceItem("Stone0", 0.3f);
    m_App.Press(kFinger);
    m_App.RunFrames(2);
    EXPECT_EQ(Road().m_SpeedLevel, 1);
    EXPECT_NEAR(Knife().m_DurCutTime, 1.5f, 0.05f);
    const int chops = Player().GetScore();
    // 0.8 s stays inside the second for which the knife is held back, though the pointer is still
    // down.
    m_App.RunFor(0.8);
    EXPECT_LE(Player().GetScore(), chops + 1) << "no new stroke while the knife stays back";
    EXPECT_NEAR(Knife().m_DurCutTime, 1.5f, 0.05f) << "nor does the hold grow";
}

TEST_F(ChoppingTest, RaysPassOverThePillowAndTheWatchReachesItOnce) {
    ClearRoad();
    SentEvents success({EventID::Success});
    PlaceItem("Pillow", 0.1f);
    // No pointer is pressed in this test, so Success can only come from the watch and not from a
    // stroke.
    m_App.RunFrames(4);
    EXPECT_EQ(success.sent.size(), 1u);
    EXPECT_TRUE(Player().GetisTouchPillow());
    m_App.RunFor(0.5);
    EXPECT_EQ(success.sent.size(), 1u);
}

} // namespace
} // namespace QX
