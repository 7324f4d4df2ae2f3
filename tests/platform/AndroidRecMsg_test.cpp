// The bridge receiver: what each message does to a pending interstitial and a stored reward.
#include "platform/AndroidRecMsg.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Ads.h"
#include "platform/GameInterface.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

// Counts StartAd calls instead of starting an ad. The test keeps its own shared pointer to the
// object, so the count can still be read after the object has been handed to GameInterface.
class CountingGame : public GameImp {
public:
    void StartAd() override { ++starts; }
    int starts = 0;
};

struct Case {
    const char* message;
    bool pending;          // an interstitial request is pending
    bool continuationRuns; // its continuation runs
    bool pendingAfter;
    bool rewardRuns; // the stored reward action runs
    int starts = 0;  // StartAd calls
};

TEST(AndroidRecMsg, EachMessageEndsWhatItShould) {
    // Each row gives the state before one message and the state expected after it. Names are
    // matched exactly: "adclosed" leaves both the pending request and the reward alone, while
    // "AdClosed" ends the request. The two closing messages differ when nothing is pending:
    // AdClosed still runs a leftover continuation, AdmobFullOpened does not.
    const Case cases[] = {
        {"AdClosed", true, true, false, false},
        {"AdClosed", false, true, false, false}, // a continuation left without the flag still runs
        {"NotAdmobFull", true, true, false, false},
        {"NotAdmobReward", true, true, false, false},
        {"AdmobFullOpened", true, true, false, false},
        {"AdmobFullOpened", false, false, false, false},
        {"AdmobReward", true, false, true, true},
        {"OrbitAdsReward", false, false, false, true},
        {"ChartboostAdsReward", false, false, false, true},
        {"Reward", false, false, false, true},
        {"FirstInterstitialAd", true, false, true, false, 1},
        {"AdAdmobLoaded", true, false, true, false},
        {"NoAdmobAdLoaded", true, false, true, false},
        {"adclosed", true, false, true, false},
        {"", true, false, true, false},
    };
    for (const Case& c : cases) {
        // The continuation, the flag, the reward and the interface are all static, so each is set
        // again for every row; otherwise a row would start with what the previous one left.
        auto game = std::make_shared<CountingGame>();
        GameInterface::SetInterface(game);
        int continuations = 0, rewards = 0;
        Ads::action = [&continuations] { ++continuations; };
        Ads::bShowAdmobIng = c.pending;
        GameInterface::rewardAction = [&rewards] { ++rewards; };
        AndroidRecMsg::Receive(c.message);
        std::string which = std::string("\"") + c.message + "\" pending " + (c.pending ? "yes" : "no");
        EXPECT_EQ(continuations, c.continuationRuns ? 1 : 0) << which;
        EXPECT_EQ(Ads::bShowAdmobIng, c.pendingAfter) << which;
        EXPECT_EQ(rewards, c.rewardRuns ? 1 : 0) << which;
        EXPECT_EQ(game->starts, c.starts) << which;
        // The action must be used up by its first run. After AdClosed the sum is 1 + 0, and the
        // repeat has to leave it at 1. StartAd calls stay out of the sum, because
        // FirstInterstitialAd may start an ad each time it arrives.
        AndroidRecMsg::Receive(c.message);
        EXPECT_LE(continuations + rewards, 1) << which << ": a second message finds nothing left to run";
    }
}

TEST(AndroidRecMsg, WithoutAGameInterfaceRewardsRunNothing) {
    // With no interface set, AdmobReward must leave the stored action alone, and
    // FirstInterstitialAd has no object to call StartAd on and must still return normally.
    GameInterface::SetInterface(nullptr);
    int rewards = 0;
    GameInterface::rewardAction = [&rewards] { ++rewards; };
    AndroidRecMsg::Receive(AndroidRecMsg::AdmobReward);
    AndroidRecMsg::Receive(AndroidRecMsg::FirstInterstitialAd);
    EXPECT_EQ(rewards, 0);
}

class BridgeMessages : public AdsFixture {};

TEST_F(BridgeMessages, TheAndroidSidesRepliesArriveAtTheNextFrameStart) {
    // The fake Android side answers each named method with the listed message, so the test sends
    // no message itself.
    Boot(
        R"({"android": {"replies": {"showRewardedVideoAd": ["AdmobReward"], "showInterstitialAdOnly": ["AdmobFullOpened"]}}})");
    Ads::orbitSdk = false;
    RequestReward();
    RequestInterstitial();
    EXPECT_EQ(m_Rewards, 0) << "never from inside the call";
    EXPECT_EQ(m_Continuations, 0);
    EXPECT_TRUE(Called("qv.qvsdk.AdsManager.showRewardedVideoAd()"));
    m_App.RunFrames(1);
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_EQ(m_Continuations, 1);
}

TEST_F(BridgeMessages, AMessageForAnObjectNotInTheSceneIsDropped) {
    Boot();
    Ads::BeginInterstitial([this] { ++m_Continuations; });
    m_Phone->messages().Send("Nobody", "ReceiveFromAndroid", "AdClosed");
    m_App.RunFrames(1);
    // A dropped message must not use up the continuation. It is still stored when the same text
    // goes to "[Bridge]" below, which shows that the object name alone decides delivery.
    EXPECT_EQ(m_Continuations, 0);
    EXPECT_TRUE(m_Log.Has(engine::LogChannel::Warning, "for 'Nobody' dropped"));
    m_Phone->messages().Send("[Bridge]", "ReceiveFromAndroid", "AdClosed");
    m_App.RunFrames(1);
    EXPECT_EQ(m_Continuations, 1);
}

} // namespace
} // namespace adstest
