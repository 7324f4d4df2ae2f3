// The in-engine ad units and their priority chains against the phone's ads SDK, one
// scenario per row: how each unit's SDK policy plays out through a player's requests.
#include <algorithm>
#include <fstream>
#include <map>

#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AdmobV2Qv.h"
#include "platform/ConsentAdmob.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

class Waterfall;

// One row of the table: the phone's ad settings, and the player's requests with the checks between
// them. In these settings units 2 and 3 are banners, 5 is the interstitial, and 8, 9 and 10 are
// the rewarded chain from high to low.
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
    // A part of the phone's overlay by its path ("FullScreen/Card/Picture"), or null.
    static engine::GameObject* OverlayPart(const char* path) {
        // Null stands for two cases: the overlay does not exist yet, or it has no such part.
        engine::GameObject* overlay = engine::GameObject::Find(host::AdOverlay::kRootName);
        engine::Transform* part = overlay ? overlay->transform().Find(path) : nullptr;
        return part ? &part->gameObject() : nullptr;
    }
    // A finger's tap on a part of the overlay, through the UI's event system.
    void TapOverlay(const char* path) {
        // A UI tap is delivered through the current event system, so one is made if the scene has
        // none.
        if (!engine::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* part = OverlayPart(path);
        // Leaves this helper alone; the scenario goes on after the failure is recorded.
        ASSERT_NE(part, nullptr) << path;
        TapOn(*part);
    }
    int CountOf(const std::string& message) const {
        auto messages = Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
    // Unit ids of the banner strips on screen, with their anchors' height (0 bottom, 1 top).
    std::vector<std::pair<std::string, float>> BannersOnScreen() const {
        // In child order of the overlay. The order matters to the callers, who compare the whole
        // list.
        std::vector<std::pair<std::string, float>> shown;
        engine::GameObject* overlay = engine::GameObject::Find(host::AdOverlay::kRootName);
        if (!overlay) return shown;
        for (int i = 0; i < overlay->transform().childCount(); ++i) {
            engine::GameObject& child = overlay->transform().GetChild(i)->gameObject();
            // A banner can be loaded and hidden; its inactive strip is not counted as on screen.
            if (child.name() != "Banner" || !child.activeSelf()) continue;
            std::string text = child.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text();
            // The unit id is the last word of the strip's text. Without a space rfind gives npos,
            // and npos + 1 wraps to 0, so the whole text is taken.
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
         // Unit 8's failure starts the load of 9 without a request from the player.
         EXPECT_EQ(t.Loads("9"), 1) << "the failure hands the load down";
         ASSERT_TRUE(AdsManager::HasRewardAds());
         t.RequestReward();
         t.m_App.RunFor(0.3);
         EXPECT_EQ(t.Sdk().openUnit(), "9");
         t.WatchAndClose();
         EXPECT_EQ(t.m_Rewards, 1);
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"AdmobReward"});
         // The reload goes back to 8 although it failed before and 9 has just served; a lower
         // unit's success does not change where the chain begins.
         EXPECT_EQ(t.Loads("8"), 2) << "the close loads from the top again";
     }},
    {"AllFailEndsWithNotAdmobRewardAndTheSecondChainWaits", R"({"ads": {"default": {"fill": "nofill"}}})",
     [](Waterfall& t) {
         // Enough for three loads one after the other, as 10 is asked only after 8 and 9 have
         // failed.
         t.m_App.RunFor(3.5);
         EXPECT_EQ(t.Loads("10"), 1);
         EXPECT_FALSE(AdsManager::HasRewardAds());
         t.RequestReward();
         EXPECT_EQ(t.RewardMessages(), std::vector<std::string>{"NotAdmobReward"});
         EXPECT_EQ(t.m_Rewards, 0);
         EXPECT_TRUE(t.Called("qv.qvsdk.AdsManager.ShowNetworkError()"));
         EXPECT_TRUE(engine::GameObject::Find("Notice")) << "the phone's notice is on screen";
         // No frame has run since the request, so the request itself starts this load.
         EXPECT_EQ(t.Loads("8"), 2) << "a new load starts at the top";
         t.m_App.RunFor(29.5);
         // At 33 s after the start the second chain has not begun; one second later it has.
         EXPECT_FALSE(t.m_Log.Has("loadReward2..."));
         t.m_App.RunFor(1);
         EXPECT_TRUE(t.m_Log.Has("loadReward2..."));
     }},
    {"RewardBeforeTheClose", "{}",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestReward();
         t.m_App.RunFor(5.5);
         // The reward comes when the countdown ends. The close that follows must neither pay again
         // nor send a second message, which the checks after it confirm.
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
         // The same wait as in the row above, but this unit gives its reward with the close, so
         // nothing is paid yet.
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
         // A close without a reward is neither a success nor a NotAdmobReward, so the stored
         // action is not used up.
         EXPECT_NE(GameInterface::rewardAction, nullptr) << "the action waits for the next request";
     }},
    {"FailToShowReloadsFromTheTopAndTellsTheGameNothing", R"({"ads": {"units": {"8": {"failToShow": true}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestReward();
         t.m_App.RunFrames(3);
         // A failed show differs from having nothing ready: the game gets no NotAdmobReward, and
         // the chain just loads again from unit 8.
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
         // The request finds the first load still unanswered and does not send another, which
         // would double it.
         EXPECT_EQ(t.Loads("8"), 1) << "still within its 12 s";
         EXPECT_TRUE(t.m_Log.Has("return reward 0 loading"));
         // 1 + 11.5 = 12.5 s since the load was sent, so the next request treats it as overdue and
         // loads anew.
         t.m_App.RunFor(11.5);
         t.RequestReward();
         EXPECT_EQ(t.Loads("8"), 2);
     }},
    {"AnExpiredAdTakesTheNothingReadyPath", R"({"ads": {"units": {"8": {"expireAfter": 0.5}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(2);
         // The ad has expired by now, but the flag was set by the load and is not lowered by the
         // expiry. A true result therefore does not promise that a show will work; the request
         // below finds that out and falls back.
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
         // The message belongs to the first interstitial loaded in the session. This second load
         // succeeds as well, and the count at the end is still 1.
         EXPECT_EQ(t.Loads("5"), 2) << "loaded again after the close";
         EXPECT_TRUE(AdsManager::HasInterstitialAds());
         EXPECT_EQ(t.CountOf("FirstInterstitialAd"), 1);
     }},
    {"TheHighBannerReplacesThePlacedMediumOne", R"({"ads": {"units": {"2": {"failFirst": 1}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(2.5);
         // Unit 2 fails its first load, so 3 is loaded and placed.
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"3", 0.f}})) << "the medium banner at the bottom";
         // Asks for the high banner directly; its second load succeeds. The arrival takes the
         // medium banner down, with its view and loaded flag cleared, so that two strips do not
         // lie on each other.
         AdsManagerQv::admobQv->bannerArray[0]->loadBanner();
         t.m_App.RunFor(1.5);
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
         // An index into bannerArray and not a unit id: 0 is unit 2, and 1 is unit 3.
         EXPECT_EQ(BannerQv::curAdViewId, 0);
         EXPECT_EQ(AdsManagerQv::admobQv->bannerArray[1]->adView, nullptr);
         EXPECT_FALSE(AdsManagerQv::admobQv->bannerArray[1]->bBannerLoaded);
     }},
    {"AHiddenBannerLoadsHiddenUntilShown", R"({"ads": {"default": {"loadDelay": 2}}})",
     [](Waterfall& t) {
         // Called while the load is still running, as it takes 2 s. Hiding has to be remembered
         // until the banner arrives and does not cancel the load.
         AdsManager::HideBanner();
         t.m_App.RunFor(2.5);
         EXPECT_TRUE(AdsManagerQv::admobQv->bannerArray[0]->bBannerLoaded);
         EXPECT_TRUE(t.BannersOnScreen().empty());
         AdsManager::ShowBanner();
         // Checked with no frame in between, so ShowBanner brings the strip up within the call.
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
     }},
    {"ABannerRefreshesByItselfAndKeepsItsPlace", R"({"ads": {"units": {"2": {"refreshSeconds": 30}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         EXPECT_EQ(t.Loads("2"), 1);
         t.m_App.RunFor(31);
         EXPECT_EQ(t.Loads("2"), 2) << "the phone loaded it again";
         // The game hears the refresh as a second loaded event for the same unit. It must not
         // treat it as a new banner, so the place and the current index stay as they were.
         EXPECT_EQ(t.m_Log.After("banner 0 loaded").size(), 2u);
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
         EXPECT_EQ(BannerQv::curAdViewId, 0);
         EXPECT_EQ(t.Loads("3"), 0);
     }},
    {"AFailedRefreshKeepsTheBannerOnScreen", R"({"ads": {"units": {"2": {"refreshSeconds": 10}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         // A copy of the unit's policy, changed and set back after the first load has succeeded,
         // so that the refreshes fail and the first load does not.
         host::AdPolicy empty = t.Sdk().PolicyFor("2");
         empty.fill = host::FillMode::NoFill;
         t.Sdk().SetPolicy("2", empty);
         t.m_App.RunFor(11);
         EXPECT_TRUE(t.m_Log.Has("banner 0 load fail"));
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
         // A first load that fails hands over to unit 3, but a failed refresh does not, since the
         // earlier banner is still there to show.
         EXPECT_EQ(t.Loads("3"), 0) << "nothing handed down";
         t.m_App.RunFor(10);
         // The first load, a failed refresh after about 10 s and another after about 20 s make
         // three.
         EXPECT_EQ(t.Loads("2"), 3) << "and it goes on refreshing";
     }},
    {"ABannerClickThroughThatLeavesTheAppHoldsTheGameUntilThePlayerIsBack",
     R"({"ads": {"units": {"2": {"leaveApp": true, "awaySeconds": 4}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.TapOverlay("Banner");
         EXPECT_EQ(t.Sdk().Record("2").clicks, 1);
         EXPECT_TRUE(t.m_Log.Has("banner 0 opened"));
         EXPECT_TRUE(t.m_Log.Has("banner 0 leave"));
         // Opening the banner lowers this flag; the next row checks that it stays up when a tap
         // opens nothing.
         EXPECT_FALSE(AdsFromResume::bShowAdsFromResume);
         EXPECT_TRUE(t.m_App.engine().sceneHeld()) << "the app is away on the advertiser's page";
         // The closed event waits for the player's return, 4 s after the tap, and so does the
         // release of the scene.
         EXPECT_FALSE(t.m_Log.Has("banner 0 closed"));
         t.m_App.RunFor(4);
         EXPECT_FALSE(t.m_App.engine().sceneHeld());
         EXPECT_TRUE(t.m_Log.Has("banner 0 closed"));
     }},
    {"ABannerWithoutClickThroughOpensNothing", R"({"ads": {"units": {"2": {"clickThrough": false}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.TapOverlay("Banner");
         EXPECT_EQ(t.Sdk().Record("2").clicks, 0);
         EXPECT_FALSE(t.m_Log.Has("banner 0 opened"));
         EXPECT_TRUE(AdsFromResume::bShowAdsFromResume);
     }},
    {"AnInterstitialClickThroughThatLeavesTheAppIsHeardAndTheAdStays",
     R"({"ads": {"units": {"5": {"leaveApp": true}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
         t.m_App.RunFor(0.5);
         // Fatal, because the tap below needs the ad to be on screen.
         ASSERT_EQ(t.Sdk().openUnit(), "5");
         t.TapOverlay("FullScreen/Card/Picture");
         EXPECT_EQ(t.Sdk().Record("5").clicks, 1);
         EXPECT_TRUE(t.m_Log.Has("Interstitial leave event received"));
         EXPECT_EQ(t.Sdk().openUnit(), "5");
         // Leaving the app through the ad is not the end of the request. The continuation waits
         // for the close.
         EXPECT_EQ(t.m_Continuations, 0);
         t.WatchAndClose(3);
         EXPECT_EQ(t.m_Continuations, 1);
     }},
    {"AnInterstitialThatNeverOpenedStaysLoadedSoTheNextShowReplacesIt",
     R"({"ads": {"units": {"5": {"openDelay": -1}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
         // Just past the 3 s open check, which ends the request and runs the first continuation.
         t.m_App.RunFor(3.1);
         EXPECT_TRUE(t.m_Log.Has("CheckAdOpen interstitial not Opened"));
         EXPECT_EQ(t.m_Continuations, 1);
         // The ad was never used up, so it still counts as loaded. This request notices that it
         // did not open the last time, throws it away for a new object and, with nothing else
         // ready, runs its continuation at once.
         t.RequestInterstitial();
         EXPECT_TRUE(t.m_Log.Has("not interstitial Opened")) << "the retry path";
         EXPECT_EQ(t.Loads("5"), 2) << "a new ad object loads";
         EXPECT_EQ(t.m_Continuations, 2) << "nothing else was ready";
     }},
    {"AnInterstitialSpentByItsFailedOpenTakesTheNothingReadyPath",
     R"({"ads": {"units": {"5": {"openDelay": -1, "spendUnopened": true}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
         t.m_App.RunFor(3.1);
         // Here the failed opening used up the ad, so the request finds nothing loaded and does
         // not reach the retry of the row above. The continuation runs all the same, making two.
         t.RequestInterstitial();
         EXPECT_FALSE(t.m_Log.Has("not interstitial Opened"));
         EXPECT_EQ(t.m_Continuations, 2);
     }},
    {"TheBannerRoutineLoadsTheHighestUnitAfter180SecondsOfRealTime", R"({"ads": {"units": {"2": {"failFirst": 1}}}})",
     [](Waterfall& t) {
         t.m_App.RunFor(2.5);
         // The medium banner must be the one in place before the routine is started, since the
         // point is to see the high one return.
         ASSERT_EQ(BannerQv::curAdViewId, 1);
         engine::StartCoroutine(*AdsManagerQv::adsManagerQv.get(),
                                AdsManagerQv::admobQv->bannerArray[1]->ReloadHighestLater());
         // Unit 2 still has its one failed load at 179.5 s. The next 1.5 s reach 181 s and leave
         // time for the new load to arrive and replace unit 3.
         t.m_App.RunFor(179.5);
         EXPECT_EQ(t.Loads("2"), 1);
         t.m_App.RunFor(1.5);
         EXPECT_EQ(t.Loads("2"), 2);
         EXPECT_EQ(t.BannersOnScreen(), (Shown{{"2", 0.f}}));
     }},
};

// The rows run as separate tests with a fixture and a boot of their own, so a scenario does not
// depend on the one before it.
TEST_P(Waterfall, PlaysOut) {
    Boot(GetParam().settings);
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Waterfall, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& testCase) {
                             return std::string(testCase.param.name);
                         });

// A player known to be outside the area, who needs no answer of the game's own dialog.
class AdRequests : public AdsFixture {
protected:
    // Runs before the test body and so before Boot, where the stored place is read for the first
    // requests.
    AdRequests() { engine::Preferences::SetString(ConsentAdmob::isLocationInEeaStr, "false"); }
};

TEST_F(AdRequests, AStoredChoiceOfNonPersonalisedAdsGoesWithEveryRequest) {
    // A choice kept on the phone's side, written before Boot makes the Phone. It holds even though
    // the stored place is outside the area, which by itself gives requests without extras, as the
    // next test shows.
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
