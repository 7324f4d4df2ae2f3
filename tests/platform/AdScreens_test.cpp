// What a player meets of the ads: the full-screen ad over the game, closed by its button,
// and a reward that arrives after the screen that asked for it has gone.
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

using engine::GameObject;
using engine::Vector2;

// Adds to the ads fixture what real taps need: a window of known size, the UI system and an
// EventSystem. The base's app is built before m_Ui and destroyed after it, and the constructor's
// body runs once m_Ui exists.
class AdOverlayTest : public AdsFixture {
protected:
    AdOverlayTest() {
        engine::Screen::SetWindowSize(720, 1280);
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A full-screen button of the game under the ads, counting its clicks.
    void AddGameButton() {
        GameObject* root = GameObject::Create("GameScreen");
        root->set_layer(5);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>();
        root->AddComponent<engine::GraphicRaycaster>();
        GameObject* button = GameObject::Create("Play", &root->transform());
        engine::RectTransform& rect = engine::EnsureRectTransform(*button);
        // Anchors at opposite corners with no size delta stretch the button over the whole canvas,
        // so a tap that misses it was taken by something above it.
        rect.set_anchorMin({0, 0});
        rect.set_anchorMax({1, 1});
        rect.set_sizeDelta({0, 0});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener([this] { ++m_GameClicks; });
    }

    // Gives null when no overlay exists. Close is found by its path, which also works while it is
    // hidden, so a test can check that it is inactive.
    static GameObject* CloseButton() {
        GameObject* overlay = GameObject::Find(host::AdOverlay::kRootName);
        return overlay ? &overlay->transform().Find("FullScreen/Close")->gameObject() : nullptr;
    }
    void TapAt(Vector2 at) {
        m_App.Tap(at);
        m_App.RunFrames(3);
    }

    engine::UISystem m_Ui{m_App.engine()};
    int m_GameClicks = 0;
};

TEST_F(AdOverlayTest, ThePlayerClosesTheRewardedAdWithItsButtonOnceTheCountdownIsOver) {
    Boot();
    AddGameButton();
    // Gives the ad requested at start time to load; the half second after the request covers its
    // opening.
    m_App.RunFor(1.5);
    RequestReward();
    m_App.RunFor(0.5);
    ASSERT_EQ(Sdk().openUnit(), "8");
    GameObject* close = CloseButton();
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeInHierarchy()) << "no way out during the countdown";
    // The centre of the 720 by 1280 window, which lies over both the ad and the game's button.
    TapAt({360, 640});
    EXPECT_EQ(Sdk().openUnit(), "8");
    EXPECT_EQ(m_GameClicks, 0) << "the ad covers the game";

    m_App.RunFor(5);
    ASSERT_TRUE(close->activeInHierarchy());
    // The reward is paid when the countdown ends, before the ad is closed. The same count after
    // the tap shows that closing does not pay again.
    EXPECT_EQ(m_Rewards, 1);
    TapAt(ScreenCentreOf(*close));
    EXPECT_EQ(Sdk().openUnit(), "");
    EXPECT_FALSE(close->activeInHierarchy());
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_EQ(m_GameClicks, 0);
    TapAt({360, 640});
    EXPECT_EQ(m_GameClicks, 1) << "the game is reached again";
}

TEST_F(AdOverlayTest, TheGameIsAwayWhileTheAdIsOnScreen) {
    Boot();
    int pauses = 0, resumes = 0;
    // One listener counts both directions: the flag is true when the game goes away and false when
    // it comes back.
    m_App.engine().AddListener(engine::AppEvent::Pause, [&](bool paused) { ++(paused ? pauses : resumes); });
    m_App.RunFor(1.5);
    RequestInterstitial();
    m_App.RunFor(0.5);
    EXPECT_EQ(pauses, 1);
    m_App.RunFor(3);
    TapAt(ScreenCentreOf(*CloseButton()));
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(m_Continuations, 1);
}

class LateReward : public AdsFixture {};

TEST_F(LateReward, ARewardAfterItsScreenClosedDoesNothingHarmful) {
    // With "onClose" the reward waits for the ad to be closed, which leaves a gap in which the
    // asking screen can be destroyed.
    Boot(R"({"ads": {"units": {"8": {"reward": "onClose"}}}})");
    m_App.RunFor(1.5);
    GameObject* screen = GameObject::Create("RevivePanel");
    // The Ref gives null once its object is destroyed. A plain pointer captured by the action
    // would be left dangling.
    engine::Ref<GameObject> asker = screen;
    AdsManager::ShowRewardAds(
        [this, asker] {
            if (GameObject* alive = asker.get()) {
                alive->SetActive(false);
                ++m_Rewards;
            }
        },
        "SigninPanel", -1, std::nullopt);
    m_App.RunFor(5.5);
    engine::Object::Destroy(screen);
    // The frame lets the destruction finish before the ad closes and its reward arrives.
    m_App.RunFrames(1);
    Sdk().CloseShown();
    m_App.RunFrames(2);
    EXPECT_EQ(RewardMessages(), std::vector<std::string>{"AdmobReward"}) << "the reward did arrive";
    // The action did run, but it found its screen gone and so counted nothing.
    EXPECT_EQ(m_Rewards, 0);
    EXPECT_FALSE(GameInterface::rewardAction) << "spent";
    // A second reward message with no action waiting must do nothing. A wrong payment would also
    // show in the final count, which has to be exactly 1.
    AndroidRecMsg::Receive(AndroidRecMsg::AdmobReward);

    m_App.RunFor(1.5);
    RequestReward();
    m_App.RunFor(5.5);
    Sdk().CloseShown();
    m_App.RunFrames(2);
    EXPECT_EQ(m_Rewards, 1) << "the next request pays as usual";
}

} // namespace
} // namespace adstest
