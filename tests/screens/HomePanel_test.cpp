/*
 * Checks the home screen as menu, as HUD during play and as drawn picture. Most tests put the
 * level, road or player singletons into a known state, send a layout or check event, let time run
 * and read the panel's parts. The play time, the goal countdown and the gauge advance with the
 * game's clock, so the waits are chosen to end just past a tick. The last fixture starts a
 * renderer before the game and counts the speed marks in the pixels of a frame.
 */
#include "screens/HomePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "gameplay/KnifeManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/RoadManager.h"
#include "tests/support/ScreenFixture.h"

namespace QX {
namespace {

using test::SentEvents;

class HomePanelTest : public test::ScreenTest {
protected:
    void SetUp() override {
        BootToHome();
        m_Home = FindAs<HomePanel>(UIID::HomePanel);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use m_Home without checking it.
        ASSERT_NE(m_Home, nullptr);
    }

    static std::string SpriteOf(const engine::Ref<engine::Image>& image) {
        return image && image->sprite() ? image->sprite()->name : "(none)";
    }
    // Joins the sprite names of the four digit images, minutes first: 60 seconds read "0100" and
    // 57 read "0057".
    std::string Digits() const {
        std::string shown;
        for (std::size_t i = 0; i < 4; ++i) shown += SpriteOf(m_Home->m_NumImage[i]);
        return shown;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // The event makes the panel choose between menu and play group again; the frame after it lets
    // the new layout settle before positions are read.
    void Layout() {
        EventSystem::S().Send(EventID::CheckAfterOrBefore);
        m_App.RunFrames(1);
    }

    // An aggressive level with the goals of an aim of 300 and its chops so far, on a moving road.
    static LevelManager* StartGoals(int chops) {
        LevelManager* level = LevelManager::S();
        level->m_ModeType = ModeType::Aggresive;
        // Time and score belong together by index: 37 chops within 8 s, then 150 within 15 s, then
        // 300 within 20 s.
        level->m_Time = {8, 15, 20};
        level->m_AggresiveScore = {37, 150, 300};
        level->m_KnifeCount = chops;
        RoadManager::S()->m_RoadSpeed = 2.3f;
        return level;
    }

    // The raw image of the speed-level marks, the fill of its gauge's slider.
    engine::RawImage* Marks() const {
        // Null when the template lacks the part, which the caller has to assert.
        engine::Transform* marks = m_Home->transform().Find("AfterTouch/SpeedLevel/Marks/JDImage");
        return marks ? marks->gameObject().GetComponent<engine::RawImage>() : nullptr;
    }
    static float HeightOf(const engine::Component& part) {
        return part.gameObject().GetComponent<engine::RectTransform>()->rect().height;
    }

    HomePanel* m_Home = nullptr;
};

TEST_F(HomePanelTest, ANewRecordShowsTheMenuWithLevelGoldAndAFullMinuteOfPlayTime) {
    EXPECT_TRUE(Shown(m_Home->m_BeforTouch));
    EXPECT_FALSE(Shown(m_Home->m_AfterTouch));
    EXPECT_EQ(m_Home->m_LevelText->text(), "level  1");
    EXPECT_EQ(m_Home->m_GoldSum->text(), std::to_string(Player().GetGoldCount()));
    // The play time left is a static member, shared by all instances of the panel and not tied to
    // the one in m_Home.
    EXPECT_EQ(HomePanel::m_TimeShow, 60);
    EXPECT_EQ(Digits(), "0100");
    EXPECT_FALSE(Player().GetIsGetSigninReward());
    EXPECT_EQ(engine::Preferences::GetInt("Launched"), 1);
    EXPECT_FALSE(Shown(m_Home->m_NoChop)) << "hidden on the first show after installation";
    Player().AddGoldCount(25);
    // Read with no frame in between, so the label must change within AddGoldCount itself.
    EXPECT_EQ(m_Home->m_GoldSum->text(), std::to_string(Player().GetGoldCount()));
}

TEST_F(HomePanelTest, TheHintShowsWithTheMenuAndNeverOverTheRoadInPlay) {
    Player().SetCurrentLevel(2); // the first level shows no play group
    Layout();
    EXPECT_TRUE(Shown(m_Home->m_NoChop)) << "shown at every layout after the first show";
    // The finger stays down after this call, so that the play group is checked during a hold; Lift
    // ends it.
    HoldOnRoad(1);
    ASSERT_TRUE(Shown(m_Home->m_AfterTouch));
    EXPECT_FALSE(Shown(m_Home->m_NoChop)) << "not over the road in play";
    Lift();
}

TEST_F(HomePanelTest, TheAttentionMarksAreRedDots) {
    for (const char* mark :
         {"BeforTouch/TaskButton/Tip", "BeforTouch/WeaponButton/Point", "BeforTouch/FruitButton/Point"}) {
        engine::Transform* found = m_Home->transform().Find(mark);
        ASSERT_NE(found, nullptr) << mark;
        EXPECT_EQ(ShownSprite(found->gameObject().GetComponent<engine::Image>()), "Dot") << mark;
    }
}

TEST_F(HomePanelTest, ThePlayTimeCountsOnlyOnceALevelHasBeenSetUp) {
    // The preference "Start" switches the countdown: at 0 the seconds pass without counting, at 1
    // each takes one off.
    engine::Preferences::SetInt("Start", 0);
    // The extra 0.05 s puts the check clearly past the second tick, so that frame rounding cannot
    // decide the result.
    m_App.RunFor(2.05);
    EXPECT_EQ(HomePanel::m_TimeShow, 60) << "no level set up yet";
    EXPECT_TRUE(m_Home->mySequence.has_value()) << "the gift wiggles while nothing counts";
    engine::Preferences::SetInt("Start", 1);
    m_App.RunFor(3.05);
    EXPECT_EQ(HomePanel::m_TimeShow, 57);
    EXPECT_EQ(Digits(), "0057");
    EXPECT_EQ(Player().GetTimeShow(), 57);
    // The sum played grows as the time left shrinks: three ticks make 60 - 3 = 57 left and 3
    // played.
    EXPECT_EQ(Player().GetTimeSum(), 3);
    EXPECT_FALSE(m_Home->mySequence.has_value()) << "a running countdown stops the wiggle";
}

TEST_F(HomePanelTest, TheDailyCapHidesTheCountdown) {
    engine::Preferences::SetInt("Start", 1);
    // One second is left of both the daily cap and the countdown. The first tick uses up both, and
    // the second must not take the time below 0.
    m_Home->m_TimeSum = HomePanel::kDailyPlayCap - 1;
    HomePanel::m_TimeShow = 1;
    m_App.RunFor(2.05);
    EXPECT_EQ(HomePanel::m_TimeShow, 0);
    for (const auto& image : m_Home->m_NumImage) EXPECT_FALSE(image->gameObject().activeSelf());
    EXPECT_TRUE(m_Home->mySequence.has_value());
}

TEST_F(HomePanelTest, ThePlayGroupAfterTheFirstChopShowsTheGiftOrTheThreeGoals) {
    LevelManager* level = LevelManager::S();
    Player().SetCurrentLevel(31);
    Player().SetIsStartGame(true);
    level->m_AimScore = 300;
    level->m_GiftScore = 150;
    Layout();
    EXPECT_TRUE(Shown(m_Home->m_AfterTouch));
    EXPECT_FALSE(Shown(m_Home->m_BeforTouch));
    // Measured after the layout, when the play group is active. The marks' positions are expected
    // as shares of this width.
    const float width = m_Home->m_Point->rect().width;
    ASSERT_GT(width, 0);
    EXPECT_TRUE(m_Home->m_GiftImage->gameObject().activeInHierarchy());
    // The gift sits at its share of the aim: 150 of 300 is half the bar.
    EXPECT_FLOAT_EQ(m_Home->m_GiftImage->transform().localPosition().x, width / 2);

    level->m_ModeType = ModeType::Aggresive;
    level->m_AggresiveScore = {37, 150, 300};
    Layout();
    EXPECT_FALSE(m_Home->m_GiftImage->gameObject().activeInHierarchy());
    EXPECT_TRUE(m_Home->m_Time->gameObject().activeInHierarchy());
    // The same rule for three goals: on a bar 300 wide they would stand at 37, 150 and 300.
    const float expected[3] = {width * 37 / 300, width / 2, width};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_Home->m_BarImage[i]->gameObject().activeInHierarchy());
        EXPECT_FLOAT_EQ(m_Home->m_BarImage[i]->transform().localPosition().x, expected[i]) << i;
    }

    Player().SetCurrentLevel(1);
    Layout();
    EXPECT_FALSE(Shown(m_Home->m_AfterTouch)) << "level 1 shows neither group after its first chop";
    EXPECT_FALSE(Shown(m_Home->m_BeforTouch));
}

TEST_F(HomePanelTest, ANewLevelsPlayGroupShowsItsOwnScoreFromItsFirstFrame) {
    Player().SetCurrentLevel(2);
    LevelManager* level = LevelManager::S();
    level->m_CurrentScore = 11340;
    EventSystem::S().Send(EventID::CheckBar);  // the last level's score on the HUD
    EventSystem::S().Send(EventID::InitEvery); // and the next level set up
    m_App.RunFrames(1);
    ASSERT_FALSE(Shown(m_Home->m_AfterTouch));
    // A point given as fractions of the panel's size, half across and 0.42 of the way up, where no
    // menu button takes the press.
    const auto road = PointOf(m_Home, "", 0.5f, 0.42f);
    ASSERT_TRUE(road);
    m_App.Press(*road);
    // Stops at the first frame that shows the group, because a stale score might be corrected a
    // frame later and go unnoticed. After 60 frames without it the assertion below fails.
    for (int frame = 0; frame < 60 && !Shown(m_Home->m_AfterTouch); ++frame) m_App.RunFrames(1);
    ASSERT_TRUE(Shown(m_Home->m_AfterTouch)) << "the first chop shows the play group";
    EXPECT_EQ(m_Home->m_ScoreText->text(), std::to_string(level->m_CurrentScore));
    EXPECT_NE(m_Home->m_ScoreText->text(), "11340");
}

TEST_F(HomePanelTest, TheDailyButtonWobblesWhileItsNameStaysStillOnTheMargin) {
    engine::Transform& star = m_Home->m_SigninButton->transform();
    // Taken before the wobble as the reference, at the middle of the label's left edge.
    const auto still = PointOf(m_Home, "BeforTouch/SigninButtonLabel", 0, 0.5f);
    ASSERT_TRUE(still) << "the name of the daily button";
    auto tilted = [&star] {
        // Euler angles run from 0 to 360, so a tilt of -8 degrees reads 352. Taking the smaller of
        // 352 and 360 - 352 = 8 measures tilts to both sides alike.
        const float z = star.localEulerAngles().z;
        return std::min(std::abs(z), std::abs(360 - z)) > 5;
    };
    ASSERT_TRUE(RunUntil(tilted, 600)) << "an unclaimed day wobbles the button";
    // RunUntil has stopped at a tilted moment, so a label that turned along with the button would
    // be off its place now.
    const auto during = PointOf(m_Home, "BeforTouch/SigninButtonLabel", 0, 0.5f);
    EXPECT_NEAR(during->x, still->x, 0.5f);
    EXPECT_NEAR(during->y, still->y, 0.5f);
}

TEST_F(HomePanelTest, TheHoldImageFollowsTheKnifesHoldTime) {
    struct Case {
        float hold;
        int level;
    };
    // The expected levels fit whole seconds plus one, kept between 1 and 5: 1.5 s gives 2, 4.99 s
    // gives 5, 7.2 s stays at 5 and a negative time gives 1.
    for (const Case c :
         {Case{-1, 1}, Case{0, 1}, Case{0.5f, 1}, Case{1.5f, 2}, Case{4.99f, 5}, Case{5, 5}, Case{7.2f, 5}})
        EXPECT_EQ(HomePanel::HoldLevel(c.hold), c.level) << c.hold;

    HoldOnRoad(1.5);
    EXPECT_TRUE(Player().GetIsStartGame()) << "the finger on the road chops";
    std::set<std::string> seen;
    // Forty steps of 0.15 s add 6 s to the hold, so the image is compared at many different hold
    // times.
    for (int step = 0; step < 40; ++step) {
        m_App.RunFor(0.15);
        // Read afresh after each step, so that the time and the image compared with it belong to
        // the same moment.
        const float hold = KnifeManager::S()->m_DurCutTime;
        EXPECT_EQ(SpriteOf(m_Home->m_SpeedBarr), "JD" + std::to_string(HomePanel::HoldLevel(hold))) << hold;
        EXPECT_EQ(m_Home->m_MaxImg->activeSelf(), hold >= HomePanel::kHoldMax) << hold;
        seen.insert(SpriteOf(m_Home->m_SpeedBarr));
    }
    // Without this the loop would also pass if the hold time never moved and one image stayed
    // throughout.
    EXPECT_GT(seen.size(), 1u) << "the image changed while the finger was held";
    Lift();
}

TEST_F(HomePanelTest, TheSpeedMarksRepeatOncePerRoadSpeedLevelOfTheHeldFinger) {
    engine::RawImage* marks = Marks();
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(marks->texture(), nullptr) << "the template's texture is loaded by name";
    // A texture rectangle higher than 1 repeats the picture only in this wrap mode; clamping would
    // smear the edge pixels instead.
    EXPECT_EQ(marks->texture()->wrapMode(), engine::TextureWrapMode::Repeat);
    const float area = HeightOf(*marks->transform().parent()); // the slider's fill area
    ASSERT_GT(area, 0);
    auto expectLevel = [&](int level) {
        // Level 3 gives a texture rectangle 3 high on an image three quarters as high as the fill
        // area. Changing both together keeps each mark at the same size.
        EXPECT_EQ(marks->uvRect(), engine::Rect(0, 0, 1, static_cast<float>(level))) << level;
        EXPECT_NEAR(HeightOf(*marks), area * static_cast<float>(level) / 4, 0.01f)
            << "one mark a quarter high per level";
    };

    Player().SetCurrentLevel(2); // the first level shows no play group
    const RoadManager* road = RoadManager::S();
    HoldOnRoad(0.1);
    ASSERT_TRUE(RunUntil([road] { return road->m_SpeedLevel >= 2; }, 600)) << "the held finger speeds the road up";
    ASSERT_TRUE(Shown(m_Home->m_AfterTouch));
    m_App.RunFrames(3);
    expectLevel(road->m_SpeedLevel);
    Lift();
    const KnifeManager* knife = KnifeManager::S();
    // The road slows down with the hold time, so the test waits until that has run out and not for
    // a fixed time.
    ASSERT_TRUE(RunUntil([knife] { return knife->m_DurCutTime <= 0; }, 600));
    m_App.RunFrames(3);
    EXPECT_EQ(road->m_SpeedLevel, 0) << "the road slows down once the finger is lifted";
    expectLevel(0);

    // A new shape lays the marks along the width until the next physics step.
    RoadManager::S()->m_SpeedLevel = 2;
    m_App.RunFrames(3);
    expectLevel(2);
    auto* gauge = marks->transform().parent()->parent()->gameObject().GetComponent<engine::RectTransform>();
    // A change of size makes the slider lay out its fill again, and the forced canvas update does
    // this at once, with no physics step in between.
    gauge->set_sizeDelta(gauge->sizeDelta() + engine::Vector2{0, 40});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(marks->uvRect(), engine::Rect(0, 0, 2, 1));
    // Long enough for a physics step, which turns the marks upright again: 2 by 1 becomes 1 by 2.
    m_App.RunFor(0.05);
    EXPECT_EQ(marks->uvRect(), engine::Rect(0, 0, 1, 2));
}

TEST_F(HomePanelTest, TheModeButtonTipsBelowLevelThirtyAndSwitchesFromIt) {
    // The last level below the border: the tap opens the tip and must leave the player's mode as
    // it was.
    Player().SetCurrentLevel(29);
    ASSERT_TRUE(Tap(m_Home, "BeforTouch/ModeButton"));
    EXPECT_NE(Find(UIID::ModeTipPanel), nullptr);
    EXPECT_EQ(Player().GetModeType(), ModeType::Normal);
    UIMgr::S()->ClosePanelAsUIID(UIID::ModeTipPanel);

    Player().SetCurrentLevel(30);
    ASSERT_TRUE(Tap(m_Home, "BeforTouch/ModeButton"));
    EXPECT_TRUE(HomePanel::m_isMode);
    EXPECT_EQ(Player().GetModeType(), ModeType::Aggresive);
    EXPECT_EQ(LevelManager::S()->m_ModeType, ModeType::Aggresive);
    // The button names the mode a tap would lead to, so in the aggressive mode it shows the normal
    // one.
    EXPECT_EQ(SpriteOf(engine::Ref<engine::Image>(m_Home->m_ModeButton->gameObject().GetComponent<engine::Image>())),
              "NormalButton");
    EXPECT_TRUE(Shown(m_Home->m_ModeText[1]));
    EXPECT_FALSE(Shown(m_Home->m_ModeText[2]));
    EXPECT_TRUE(Shown(m_Home->m_ZhuanChang));
    // Not asserted, because the tap falls into the waiting second; the unchanged mode below is the
    // actual check.
    Tap(m_Home, "BeforTouch/ModeButton");
    EXPECT_TRUE(HomePanel::m_isMode) << "the button waits a second for the background";
    // Just past the second for which the button is held back, so the next tap counts again.
    m_App.RunFor(1.1);
    ASSERT_TRUE(Tap(m_Home, "BeforTouch/ModeButton"));
    EXPECT_FALSE(HomePanel::m_isMode);
    EXPECT_EQ(Player().GetModeType(), ModeType::Normal);
    EXPECT_TRUE(Shown(m_Home->m_ModeText[2]));
    m_App.RunFor(2.1);
    EXPECT_FALSE(Shown(m_Home->m_ZhuanChang));
}

TEST_F(HomePanelTest, AMissedGoalFailsTheLevelOnceAndStopsTheCountdown) {
    // Ten chops are below the first goal of 37, so this goal is missed when its 8 s are over.
    StartGoals(10);
    SentEvents failures({EventID::False});
    EventSystem::S().Send(EventID::CheckAggresiveTime);
    EXPECT_EQ(m_Home->m_Time->text(), "8S");
    // Seven ticks leave one second, which must not fail the level yet. The next 1.1 s bring the
    // total to 8.15 s, past the eighth tick.
    m_App.RunFor(7.05);
    EXPECT_TRUE(failures.sent.empty());
    m_App.RunFor(1.1);
    EXPECT_EQ(failures.sent.size(), 1u) << "at the eighth tick";
    EXPECT_EQ(m_Home->m_Time->text(), "0S");
    m_App.RunFor(3);
    EXPECT_EQ(failures.sent.size(), 1u) << "the countdown stopped";
}

TEST_F(HomePanelTest, ReachedGoalsPassOnePerTickUntilAllThreeAreDone) {
    // Forty chops reach the first goal of 37 but not the second of 150, so with a moving road just
    // one goal passes.
    LevelManager* level = StartGoals(40);
    SentEvents failures({EventID::False});
    EventSystem::S().Send(EventID::CheckAggresiveTime);
    m_App.RunFor(1.05);
    EXPECT_EQ(level->m_index, 1) << "goal 0 passed on the first tick";
    EXPECT_EQ(m_Home->m_Time->text(), "15S");
    RoadManager::S()->m_RoadSpeed = 0; // a still road passes the rest, one a second
    // Two more ticks pass goals 1 and 2 although 40 chops are below both, which shows that the
    // still road decides here and not the score.
    m_App.RunFor(2.05);
    EXPECT_EQ(level->m_index, 3);
    // The timer id goes back to -1 once the third goal is done, and the text keeps that goal's 20
    // s.
    EXPECT_EQ(m_Home->m_TimeID, -1);
    EXPECT_EQ(m_Home->m_Time->text(), "20S");
    EXPECT_TRUE(failures.sent.empty());
}

TEST_F(HomePanelTest, TheHudOverThePlaySceneShowsItsGoldAndNoErrorColour) {
    const engine::Texture2D screen = Screenshot(6, kCloseOffer);
    ASSERT_GT(screen.width(), 0);
    // The gold text covers a small part of the 180 by 64 box, so a low count is enough to tell
    // drawn digits from an empty bar.
    EXPECT_GT(PixelsIn(screen, 500, 40, 680, 104, GoldText), 40) << "the gold number is drawn";
    EXPECT_EQ(PixelsIn(screen, 0, 0, 720, 1280, ErrorColour), 0);
    EXPECT_GT(
        PixelsIn(screen, 230, 840, 490, 920, [](engine::Color32 c) { return c.r > 200 && c.g < 110 && c.b < 110; }),
        100)
        << "the mode button's red";
}

// The home screen drawn in this process on a hidden window of its own, made before the game.
class HomePanelDrawnTest : public HomePanelTest {
protected:
    void SetUp() override {
        // The renderer and the UI system have to exist before the base SetUp boots the game.
        // Without a GL context the skip returns from here, so the game is not booted, m_Home stays
        // null and the test body does not run.
        m_Renderer = engine::RenderSystem::Start(m_App.engine(), nullptr, 360, 640);
        if (!m_Renderer) GTEST_SKIP() << "no GL context on this machine";
        m_UI = std::make_unique<engine::UISystem>(m_App.engine());
        HomePanelTest::SetUp();
    }

    // The next frame as drawn.
    engine::Texture2D Shot() {
        const std::filesystem::path file = m_App.dataDir() / "shot.png";
        // The request has to come before the frame, since the picture is written while that frame
        // is drawn.
        m_Renderer->RequestScreenshot(file.string());
        m_App.RunFrames(1);
        EXPECT_TRUE(m_Renderer->screenshotSaved());
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The 1 by 1 size is a placeholder; LoadImage replaces it with the size of the picture.
        engine::Texture2D shot(1, 1);
        EXPECT_TRUE(shot.LoadImage(bytes));
        return shot;
    }

    // Members are destroyed in reverse order, so the UI system goes before the renderer, and both
    // go before the members of the base fixtures.
    std::unique_ptr<engine::RenderSystem> m_Renderer;
    std::unique_ptr<engine::UISystem> m_UI;
};

// The orange of the speed mark's face, which neither the road, the gauge behind the marks
// nor the play scene behind them shows.
bool MarkOrange(engine::Color32 c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 110; }

TEST_F(HomePanelDrawnTest, TheSpeedMarkIsDrawnOncePerRoadSpeedLevel) {
    Player().SetCurrentLevel(2);
    Player().SetIsStartGame(true);
    Layout();
    const AbstractPanel* home = m_Home;
    // Level 0 comes last, so that marks left over from level 4 would be counted.
    for (const int level : {1, 3, 4, 0}) {
        RoadManager::S()->m_SpeedLevel = level;
        // Gives the gauge a few frames to take over the new level before the shot.
        m_App.RunFrames(3);
        const engine::Texture2D shot = Shot();
        // Up the middle of the gauge, from its bottom to its top, counting marks as they begin.
        const auto bottom = PointOf(home, "AfterTouch/SpeedLevel/Marks", 0.5f, 0);
        const auto top = PointOf(home, "AfterTouch/SpeedLevel/Marks", 0.5f, 1);
        ASSERT_TRUE(bottom && top);
        // PointOf answers in screen units while the shot has its own pixel size. A shot 360 wide
        // of a screen 720 wide gives a factor of 0.5.
        const float sx = static_cast<float>(shot.width()) / engine::Screen::width();
        const float sy = static_cast<float>(shot.height()) / engine::Screen::height();
        const int x = static_cast<int>(bottom->x * sx);
        int marks = 0;
        bool inMark = false;
        for (int y = static_cast<int>(bottom->y * sy); y < static_cast<int>(top->y * sy); ++y) {
            const bool orange = MarkOrange(shot.GetPixel32(x, y));
            // Counts the changes from another colour to orange and not the orange pixels: orange
            // at heights 10 to 20 and 30 to 40 makes two marks. Marks must therefore have a gap of
            // another colour between them.
            if (orange && !inMark) ++marks;
            inMark = orange;
        }
        EXPECT_EQ(marks, level) << "speed level " << level;
    }
}

} // namespace
} // namespace QX
