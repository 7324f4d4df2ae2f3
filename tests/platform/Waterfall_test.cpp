// The in-engine ad units and their priority chains against the phone's ads SDK, one
// scenario per row: how each unit's SDK policy plays out through a player's requests.
#include <algorithm>
#include <fstream>
#include <map>

#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdmobV2Qv.h"
#include "platform/ConsentAdmob.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

class Waterfall;

struct Scenario {
    const char* name;
    const char* settings;
    void (*run)(Waterfall&);
};
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class Waterfall : public AdsFixture, public ::testing::WithParamInterface<Scenario> {
public:
    // Closes the full-screen ad once its countdown is over, as the player would.
    void WatchAndClose(double watch = 5) {
        m_App.RunFor(watch + 0.1);
        Sdk().CloseShown();
        m_App.RunFrames(2);
    }
    int CountOf(const std::string& message) const {
        auto messages = Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
    // Unit ids of the banner strips on screen, with their anchors' height (0 bottom, 1 top).
    std::vector<std::pair<std::string, float>> BannersOnScreen() const {
        std::vector<std::pair<std::string, float>> shown;
        engine::GameObject* overlay = engine::GameObject::Find(host::AdOverlay::kRootName);
        if (!overlay) return shown;
        for (int i = 0; i < overlay->transform().childCount(); ++i) {
            engine::GameObject& child = overlay->transform().GetChild(i)->gameObject();
            if (child.name() != "Banner" || !child.activeSelf()) continue;
            std::string text = child.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text();
            shown.emplace_back(text.substr(text.rfind(' ') + 1), engine::RectOf(child)->anchorMin().y);
        }
        return shown;
    }
};

using Shown = std::vector<std::pair<std::string, float>>;

const Scenario kScenarios[] = {
    {"HighFailsAndMediumServes", R"({"ads": {"units": {"8": {"fill": "nofill"}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(2.5);
         EXPECT_EQ(t.Loads("9"), 1) << "the failure hands the load down";
         ASSERT_TRUE(AdsManager::HasRewardAds());
         t.RequestReward();
         t.m_App.RunFor(0.3);
         EXPECT_EQ(t.Sdk().openUnit(), "9");
         t.WatchAndClose();
         EXPECT_EQ(t.m_Rewards, 1);
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"AdmobReward"});
         EXPECT_EQ(t.Loads("8"), 2) << "the close loads from the top again";
     }},
    {"AllFailEndsWithNotAdmobRewardAndTheSecondChainWaits",
     R"({"ads": {"default": {"fill": "nofill"}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(3.5);
         EXPECT_EQ(t.Loads("10"), 1);
         EXPECT_FALSE(AdsManager::HasRewardAds());
         t.RequestReward();
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"NotAdmobReward"});
         EXPECT_EQ(t.m_Rewards, 0);
         EXPECT_TRUE(t.Called("qv.qvsdk.AdsManager.ShowNetworkError()"));
         EXPECT_TRUE(engine::GameObject::Find("Notice")) << "the phone's notice is on screen";
         EXPECT_EQ(t.Loads("8"), 2) << "a new load starts at the top";
         t.m_App.RunFor(29.5);
         EXPECT_FALSE(t.m_Log.Has("loadReward2..."));
         t.m_App.RunFor(1);
         EXPECT_TRUE(t.m_Log.Has("loadReward2..."));
     }},
    {"RewardBeforeTheClose", "{}",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestReward();
         t.m_App.RunFor(5.5);
         EXPECT_EQ(t.m_Rewards, 1) << "paid while the ad is still on screen";
         EXPECT_EQ(t.Sdk().openUnit(), "8");
         t.Sdk().CloseShown();
         t.m_App.RunFrames(2);
         EXPECT_EQ(t.Sdk().openUnit(), "");
         EXPECT_EQ(t.m_Rewards, 1);
         EXPECT_EQ(t.CountOf("AdmobReward"), 1);
     }},
    {"RewardAfterTheClose", R"({"ads": {"units": {"8": {"reward": "onClose"}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestReward();
         t.m_App.RunFor(5.5);
         EXPECT_EQ(t.m_Rewards, 0);
         t.WatchAndClose(0);
         EXPECT_EQ(t.m_Rewards, 1);
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"AdmobReward"});
     }},
    {"ClosedWithoutRewardPaysNothing", R"({"ads": {"units": {"8": {"reward": "never"}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestReward();
         t.m_App.RunFor(0.3);
         t.WatchAndClose();
         EXPECT_EQ(t.m_Rewards, 0);
         EXPECT_TRUE(t.RewardMessages().empty());
         EXPECT_NE(GameInterface::rewardAction, nullptr) << "the action waits for the next request";
     }},
    {"FailToShowReloadsFromTheTopAndTellsTheGameNothing", R"({"ads": {"units": {"8": {"failToShow": true}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestReward();
         t.m_App.RunFrames(3);
         EXPECT_TRUE(t.RewardMessages().empty());
         EXPECT_EQ(t.m_Rewards, 0);
         EXPECT_TRUE(t.m_Log.Has("RewardShowFail_A_SigninPanel_v2"));
         EXPECT_EQ(t.Loads("8"), 2);
         EXPECT_EQ(t.Sdk().openUnit(), "");
     }},
    {"ALoadUnansweredFor12SecondsIsRequestedAgain", R"({"ads": {"units": {"8": {"fill": "never"}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1);
         t.RequestReward();
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"NotAdmobReward"});
         EXPECT_EQ(t.Loads("8"), 1) << "still within its 12 s";
         EXPECT_TRUE(t.m_Log.Has("return reward 0 loading"));
         t.m_App.RunFor(11.5);
         t.RequestReward();
         EXPECT_EQ(t.Loads("8"), 2);
     }},
    {"AnExpiredAdTakesTheNothingReadyPath", R"({"ads": {"units": {"8": {"expireAfter": 0.5}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(2);
         EXPECT_TRUE(AdsManager::HasRewardAds()) << "the unit's own flag";
         t.RequestReward();
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"NotAdmobReward"});
         EXPECT_TRUE(t.Called("qv.qvsdk.AdsManager.ShowNetworkError()"));
         EXPECT_EQ(t.Loads("8"), 2);
     }},
    {"FirstInterstitialAdIsSentOnce", "{}",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         EXPECT_EQ(t.CountOf("FirstInterstitialAd"), 1);
         t.RequestInterstitial();
         t.m_App.RunFor(0.3);
         t.WatchAndClose(3);
         EXPECT_EQ(t.m_Continuations, 1);
         t.m_App.RunFor(1.5);
         EXPECT_EQ(t.Loads("5"), 2) << "loaded again after the close";
         EXPECT_TRUE(AdsManager::HasInterstitialAds());
         EXPECT_EQ(t.CountOf("FirstInterstitialAd"), 1);
     }},
    {"TheHighBannerReplacesThePlacedMediumOne", R"({"ads": {"units": {"2": {"failFirst": 1}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(2.5);
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"3", 0.f}})) << "the medium banner at the bottom";
         AdsManagerQv::admobQv->bannerArray[0]->loadBanner();
         t.m_App.RunFor(1.5);
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
         EXPECT_EQ(BannerQv::curAdViewId, 0);
         EXPECT_EQ(AdsManagerQv::admobQv->bannerArray[1]->adView, nullptr);
         EXPECT_FALSE(AdsManagerQv::admobQv->bannerArray[1]->bBannerLoaded);
     }},
    {"AHiddenBannerLoadsHiddenUntilShown", R"({"ads": {"default": {"loadDelay": 2}}})",
     [](Waterfall& t) {
         AdsManager::HideBanner();
         t.m_App.RunFor(2.5);
         EXPECT_TRUE(AdsManagerQv::admobQv->bannerArray[0]->bBannerLoaded);
         EXPECT_TRUE(t.BannersOnScreen().empty());
         AdsManager::ShowBanner();
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
     }},
};

TEST_P(Waterfall, PlaysOut) {
    Boot(GetParam().settings);
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Waterfall, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

// A player known to be outside the area, who needs no answer of the game's own dialog.
class AdRequests : public AdsFixture {
protected:
    AdRequests() { engine::Preferences::SetString(ConsentAdmob::isLocationInEeaStr, "false"); }
};

TEST_F(AdRequests, AStoredChoiceOfNonPersonalisedAdsGoesWithEveryRequest) {
    std::ofstream(m_App.dataDir() / host::Phone::kConsentFile) << R"({"isShowNonPersonalizedAdRequests": true})";
    Boot();
    for (const char* unit : {"2", "5", "8"}) {
        ASSERT_EQ(Sdk().Record(unit).requests.size(), 1u) << unit;
        EXPECT_EQ(Sdk().Record(unit).requests[0].extras, (std::map<std::string, std::string>{{"npa", "1"}})) << unit;
    }
}

TEST_F(AdRequests, WithoutThatChoiceRequestsCarryNoExtras) {
    Boot();
    EXPECT_TRUE(Sdk().Record("8").requests.at(0).extras.empty());
    EXPECT_EQ(Sdk().appId(), "1") << "initialised before the first load";
}

} // namespace
} // namespace adstest
