// A full-screen ad as the game behind it meets it: the app is away, so the game's scene stands
// still (frames, routines, tweens, game time and real time) while the phone's own screen
// runs and takes the back key; at the close the scene goes on from where it stood.
#include <gtest/gtest.h>

#include "engine/anim/ObjectTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "host/Phone.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace host {
namespace {

// What the game does each frame: counts its updates and the back-key presses it sees, and
// runs a real-time wait.
class GameProbe : public engine::MonoBehaviour {
public:
    int updates = 0;
    int backKeys = 0;
    bool waited = false;
    engine::Routine WaitTwoSeconds() {
        // Waits on real time, not game time, so it shows whether the real-time clock is held
        // behind the ad as well.
        co_await engine::WaitForSecondsRealtime{2};
        waited = true;
    }

protected:
    void Update() override {
        ++updates;
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++backKeys;
    }
};

class FullScreenAdTest : public ::testing::Test {
protected:
    // A rewarded ad loaded at once, up 0.1 s after its show, closable after `watch` seconds.
    void Start(double watch, bool pause = true, RewardMode reward = RewardMode::BeforeClose) {
        PhoneSettings settings;
        settings.ads.defaultPolicy.loadDelay = 0;
        settings.ads.defaultPolicy.openDelay = 0.1;
        settings.ads.defaultPolicy.watchSeconds = watch;
        settings.ads.defaultPolicy.reward = reward;
        settings.ads.pauseAroundFullScreen = pause;
        // The new Phone is built before the assignment drops an old one, so a test that starts
        // twice must reset m_Phone first.
        m_Phone = std::make_unique<Phone>(m_App.engine(), settings);
        // The probe stays in the scene when the phone is replaced, so a second Start adds no
        // second event system, and the probe's counters carry over.
        if (!m_Probe) {
            engine::GameObject* game = engine::GameObject::Create("Game");
            game->AddComponent<engine::EventSystem>();
            m_Probe = game->AddComponent<GameProbe>();
        }
        m_Ad = RewardedAd::Create("8");
        m_Ad->OnUserEarnedReward = [this](const Reward&) { ++m_Rewards; };
        m_Ad->OnAdClosed = [this] { ++m_Closes; };
        // Asked for after the callbacks are set. The load delay is zero, and the two frames below
        // are there for the load to finish.
        m_Ad->LoadAd({});
        m_App.RunFrames(2);
        ASSERT_TRUE(m_Ad->IsLoaded());
    }
    void ShowAd() {
        m_Ad->Show();
        // Just past the 0.1 second open delay, so the ad is up but has used almost none of its
        // watch time.
        m_App.RunFor(0.15);
        ASSERT_TRUE(m_Phone->ads().fullScreenUp());
    }
    // A finger's tap on a part of the phone's overlay.
    void TapOverlay(const char* path) {
        engine::Transform* part = engine::GameObject::Find(AdOverlay::kRootName)->transform().Find(path);
        ASSERT_NE(part, nullptr) << path;
        // Brings the layout up to date first, since the corners read next decide where the tap
        // lands.
        engine::Canvas::ForceUpdateCanvases();
        const auto corners = engine::RectOf(part->gameObject())->GetWorldCorners();
        // Corners 0 and 2 are diagonal, so half their sum is the centre of the part.
        m_App.Tap(engine::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f));
        m_App.RunFrames(3);
    }
    void BackKey() {
        m_App.Key(engine::KeyCode::Escape);
        m_App.RunFrames(3);
    }

    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    // Declared after the app, so the phone is destroyed while the engine it was given still
    // exists.
    std::unique_ptr<Phone> m_Phone;
    GameProbe* m_Probe = nullptr;
    std::shared_ptr<RewardedAd> m_Ad;
    int m_Rewards = 0;
    int m_Closes = 0;
};

TEST_F(FullScreenAdTest, TheSceneStandsStillBehindTheAdAndGoesOnFromWhereItStood) {
    Start(5);
    engine::GameObject* box = engine::GameObject::Create("Box");
    engine::TweenMoveAxis(box->transform(), engine::Axis::X, 10, 4);
    engine::StartCoroutine(*m_Probe, m_Probe->WaitTwoSeconds());
    m_App.RunFor(1);
    ShowAd();
    // The values are taken once the ad is up, because the scene may still move during the open
    // delay.
    const int updates = m_Probe->updates;
    const float realtime = engine::Time::realtimeSinceStartup();
    const float time = engine::Time::time();
    const float x = box->transform().position().x;
    // One second short of the five to be watched, so no reward is due yet. The further second
    // below brings the ad to about 5.05 seconds.
    m_App.RunFor(4);
    EXPECT_EQ(m_Probe->updates, updates);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), realtime);
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_EQ(box->transform().position().x, x) << "the tween stands still";
    EXPECT_FALSE(m_Probe->waited) << "the real-time wait stands still";
    EXPECT_EQ(m_Rewards, 0);
    m_App.RunFor(1);
    EXPECT_EQ(m_Rewards, 1) << "the phone's own steps ran: the ad paid";

    TapOverlay("FullScreen/Close");
    EXPECT_EQ(m_Closes, 1);
    EXPECT_FALSE(m_App.engine().sceneHeld());
    EXPECT_GT(m_Probe->updates, updates);
    EXPECT_FALSE(m_Probe->waited) << "the wait misses what the ad took, firing nothing late";
    // The tween lasts four seconds in all, so had it run on behind the ad it would have finished
    // at 10 by now.
    EXPECT_NEAR(box->transform().position().x, x, 0.3f) << "a few frames further, not four seconds";
    // About one second of the wait had passed before the ad, and this one completes the two.
    m_App.RunFor(1);
    EXPECT_TRUE(m_Probe->waited);
}

TEST_F(FullScreenAdTest, TheBackKeyActsAsTheAdsCloseButtonAndNeverReachesTheGame) {
    struct Case {
        const char* name;
        bool pause;
        RewardMode reward;
        int rewards;
    };
    const Case cases[] = {
        {"paid before the close", true, RewardMode::BeforeClose, 1},
        {"paid at the close", true, RewardMode::OnClose, 1},
        {"never pays", true, RewardMode::Never, 0},
        {"the app not paused by the ad", false, RewardMode::BeforeClose, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the old phone down before Start builds the next one, so that two are never alive
        // together.
        m_Phone.reset();
        m_Rewards = m_Closes = 0;
        Start(2, c.pause, c.reward);
        // The probe outlives the case, and the final back key of the case before has left its
        // count at 1.
        m_Probe->backKeys = 0;
        ShowAd();
        BackKey();
        BackKey();
        EXPECT_TRUE(m_Phone->ads().fullScreenUp()) << "nothing while the close button is hidden";
        // Runs out the two seconds of watching, after which the same key that did nothing above
        // closes the ad.
        m_App.RunFor(2);
        BackKey();
        EXPECT_FALSE(m_Phone->ads().fullScreenUp());
        m_App.RunFrames(2);
        EXPECT_EQ(m_Closes, 1);
        // Read only after the close, so paying before it and paying at it both give 1; a second
        // payment would show as 2.
        EXPECT_EQ(m_Rewards, c.rewards);
        EXPECT_EQ(m_Probe->backKeys, 0);
        BackKey();
        EXPECT_EQ(m_Probe->backKeys, 1) << "with the ad gone the game has its back key again";
    }
}

} // namespace
} // namespace host
