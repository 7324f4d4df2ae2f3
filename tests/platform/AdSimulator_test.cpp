// The ad simulator of the desktop editor as the player meets it: a full-screen fake ad whose
// close button, in the top right corner, continues the game or pays the reward; and the ads
// test scene whose buttons reach the ads.
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UISystem.h"
#include "platform/AdTest.h"
#include "platform/GameQv.h"
#include "platform/UIQv.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

constexpr float kWidth = 720, kHeight = 1280;
// With this setting the requests go to the simulator and not to the phone's ad units.
constexpr const char* kEditor = R"({"editor": true})";

class AdSimulator : public AdsFixture {
protected:
    // The window takes its size from the same constants that TapAt uses to turn points over, so
    // the two must change together.
    AdSimulator() { engine::Screen::SetWindowSize(static_cast<int>(kWidth), static_cast<int>(kHeight)); }

    void BootWithSimulator() {
        Boot(kEditor);
        // The simulator is a component of its own, added after the rest of the bridge. One test
        // leaves it out by calling Boot directly.
        m_Bridge->AddComponent<UIQv>();
        m_App.RunFrames(1);
    }
    // A tap at a point given from the top left, as the simulator places things.
    void TapAt(float x, float yFromTop) {
        // The app counts y from the bottom, so the close button's point (700, 20) becomes a tap at
        // (700, 1260).
        m_App.Tap({x, kHeight - yFromTop});
        m_App.RunFrames(3);
    }
    void TapClose() { TapAt(kWidth - 20, 20); }
    void TapPicture() { TapAt(kWidth / 2, kHeight / 2); }

    // The UI system starts each frame's immediate-mode GUI, as in the game.
    engine::UISystem m_Ui{m_App.engine()};
};

TEST_F(AdSimulator, ARewardedAdPaysWhenItsCloseButtonIsTappedAndOnlyThen) {
    BootWithSimulator();
    // Asked only two frames after the start: the simulator does not wait for an ad to load.
    ASSERT_TRUE(AdsManager::HasRewardAds());
    RequestReward("PopPanel");
    EXPECT_TRUE(UIQv::uiQv->bShow);
    // The one load is made by the start itself; a request that also went to the ad unit would make
    // it 2.
    EXPECT_EQ(Loads("8"), 1) << "only the start's load: the request went to the simulator";
    TapPicture();
    EXPECT_TRUE(UIQv::uiQv->bShow) << "the picture is no way out";
    EXPECT_EQ(m_Rewards, 0);

    TapClose();
    EXPECT_FALSE(UIQv::uiQv->bShow);
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_EQ(RewardMessages(), std::vector<std::string>{"AdmobReward"});
    // The three steps of the funnel, asked for, shown and completed, each under the placement
    // given to RequestReward.
    for (const char* step :
         {"ShouldShowReward_A_PopPanel_v2", "ShowReward_A_PopPanel_v2", "CompleteReward_A_PopPanel_v2"})
        EXPECT_TRUE(m_Log.Has(step)) << step;
    // Taps the same corner again with no ad showing. The action was spent by the first close, so
    // the count stays at 1.
    TapClose();
    EXPECT_EQ(m_Rewards, 1) << "a closed ad pays nothing more";
}

TEST_F(AdSimulator, AnInterstitialContinuesTheGameWhenClosed) {
    BootWithSimulator();
    RequestInterstitial();
    EXPECT_TRUE(Ads::bShowAdmobIng);
    // The continuation must wait for the close; the flag above stays set for as long as the ad is
    // up.
    EXPECT_EQ(m_Continuations, 0);
    TapClose();
    EXPECT_EQ(m_Continuations, 1);
    EXPECT_FALSE(Ads::bShowAdmobIng);
    EXPECT_TRUE(m_Log.Has("ShowInterstitial_A_finish_v2"));
}

TEST_F(AdSimulator, AnInterstitialAlreadyEndedIsNotContinuedAgainByItsClose) {
    BootWithSimulator();
    RequestInterstitial();
    // The phone's closing message arrives while the fake ad is still on screen and uses up the
    // continuation. The tap that follows only takes the ad away.
    AndroidRecMsg::Receive(AndroidRecMsg::AdClosed);
    EXPECT_EQ(m_Continuations, 1);
    TapClose();
    EXPECT_EQ(m_Continuations, 1);
    EXPECT_FALSE(UIQv::uiQv->bShow);
}

TEST_F(AdSimulator, TheResumeContinueOverlayCoversTheScreenUntilTapped) {
    BootWithSimulator();
    Ads::ads->ShowContinue();
    EXPECT_TRUE(UIQv::uiQv->bShowContinue);
    // The bottom left corner, as far from the close button as the screen allows, so the whole
    // overlay has to take the tap.
    TapAt(40, kHeight - 40);
    EXPECT_FALSE(UIQv::uiQv->bShowContinue) << "a tap anywhere continues";
    EXPECT_FALSE(UIQv::uiQv->bShow) << "no fake ad came with it";
    // Neither counter ever goes down, so a sum of 0 means that both are 0.
    EXPECT_EQ(m_Rewards + m_Continuations, 0);
}

TEST_F(AdSimulator, WithoutASimulatorTheRequestsEndUnserved) {
    // Boot alone adds no UIQv. The reward is then not paid, but the interstitial's continuation
    // still runs, so the game is not left waiting for an ad that cannot come.
    Boot(kEditor);
    RequestReward();
    RequestInterstitial();
    EXPECT_EQ(m_Rewards, 0);
    EXPECT_EQ(m_Continuations, 1);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Error, "no ad simulator"));
}

// The test scene, tapped button by button.
class AdsTestScene : public AdSimulator {
protected:
    // Used in place of Boot, since the scene brings its own objects; m_Bridge stays null here. The
    // settings are written before the phone that reads them, and the phone is there before the
    // scene's components start.
    void OpenScene(const std::string& settings) {
        std::ofstream(m_App.dataDir() / host::PhoneSettings::kFileName) << settings;
        m_Phone = std::make_unique<host::Phone>(m_App.engine());
        engine::UseSceneTemplates();
        engine::SceneManager::LoadScene("AdsTest");
        m_App.RunFrames(2);
    }
    void TapButton(const char* name) {
        engine::GameObject* button = engine::GameObject::Find(name);
        // A failed ASSERT returns from this helper only, and the calling test goes on. The name in
        // the message tells which button was missing.
        ASSERT_NE(button, nullptr) << name;
        TapOn(*button);
    }
};

TEST_F(AdsTestScene, ItsRewardedButtonUsesTheTestPlacementAndItsRewardDoesNothing) {
    OpenScene(kEditor);
    EXPECT_EQ(GameQv::packageName, AdsTest::kPackage);
    TapButton("ClickReward");
    ASSERT_TRUE(UIQv::uiQv->bShow);
    TapClose();
    EXPECT_EQ(RewardMessages(), std::vector<std::string>{"AdmobReward"});
    EXPECT_TRUE(m_Log.Has("CompleteReward_A_Test_v2"));
    TapButton("ShowNative");
    EXPECT_TRUE(m_Log.Has("ShowNative_A_Test_v2"));
}

TEST_F(AdsTestScene, ItsInterstitialButtonGoesThroughTheFacade) {
    OpenScene(kEditor);
    TapButton("ClickFullads");
    ASSERT_TRUE(UIQv::uiQv->bShow);
    TapClose();
    EXPECT_FALSE(Ads::bShowAdmobIng);
    EXPECT_TRUE(m_Log.Has("ShowInterstitial_A_Test_v2"));
}

TEST_F(AdsTestScene, ItsDirectButtonsReachTheAdUnitsPastTheFacade) {
    // Without the editor setting the requests go to the phone's ad units, so loading and opening
    // take time and the test has to run the clock.
    OpenScene("{}");
    m_App.RunFor(2);
    TapButton("FullAds");
    m_App.RunFor(0.5);
    EXPECT_EQ(Sdk().openUnit(), "5");
    m_App.RunFor(5);
    // The first ad is closed before the second button is tapped, so that unit 8 can open in its
    // place.
    Sdk().CloseShown();
    m_App.RunFrames(2);
    TapButton("RewardAds");
    m_App.RunFor(0.5);
    EXPECT_EQ(Sdk().openUnit(), "8");
}

// Native ads come from the phone's own ads class, which answers whether one is ready.
TEST_F(AdsTestScene, ItsNativeButtonsReachThePhonesAdsClass) {
    // isNativeReady is the phone's answer to whether a native ad can be shown; with true, the show
    // call goes through and all three steps are logged.
    OpenScene(R"({"android": {"isNativeReady": true}})");
    TapButton("ShowNative");
    EXPECT_TRUE(Called("qv.qvsdk.AdsManager.showNative()"));
    for (const char* step : {"ShouldShowNative_A_Test_v2", "LoadedNative_A_Test_v2", "ShowNative_A_Test_v2"})
        EXPECT_TRUE(m_Log.Has(step)) << step;
    TapButton("HideNative");
    // The ads class's own calls; the analytics events go through the bridge beside them.
    std::vector<std::string> adsCalls;
    // Keeps only the calls of the ads class, so analytics calls made in between cannot upset the
    // order compared below.
    for (const std::string& call : Android().calls())
        if (call.starts_with("qv.qvsdk.AdsManager.")) adsCalls.push_back(call);
    // Guards the step back of two from the end, which needs at least two entries.
    ASSERT_GE(adsCalls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(adsCalls.end() - 2, adsCalls.end()),
              (std::vector<std::string>{"qv.qvsdk.AdsManager.hideNative()", "qv.qvsdk.AdsManager.loadNative()"}))
        << "hiding loads the next one";
    EXPECT_TRUE(Called("qv.qvsdk.firebase.FirebaseQv.event(NativeRequest_A_Test_v2, 1)"));
    EXPECT_TRUE(m_Log.Has("NativeRequest_A_Test_v2"));
}

} // namespace
} // namespace adstest
