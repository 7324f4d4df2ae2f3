// The continuation of an interstitial request runs exactly once, whatever becomes of the ad.
#include "platform/GameManager.h"
#include "tests/platform/AdsFixture.h"

namespace adstest {
namespace {

// Declared ahead because the two types need each other: Path holds a function taking a
// Continuation&, and Continuation uses Path as its parameter type.
class Continuation;

// One way an interstitial request can end. The row's function brings the ad to that end and checks
// the moments in between; the final count of one is left to the test body, which is why some rows
// hold no check of their own.
struct Path {
    const char* name;
    const char* settings; // null: no bridge object in the scene at all
    // A plain function pointer, so a row's lambda cannot capture anything and reaches the app, the
    // SDK and the counters through its argument.
    void (*run)(Continuation&);
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

class Continuation : public AdsFixture, public ::testing::WithParamInterface<Path> {};

const Path kPaths[] = {
    {"ClosedByThePlayer", "{}",
     [](Continuation& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
         // Longer than the 3 s open check that the next row relies on, so a count of 0 here also
         // shows that the check leaves an ad that did open alone.
         t.m_App.RunFor(3.4);
         EXPECT_EQ(t.m_Continuations, 0) << "the ad is on screen";
         t.Sdk().CloseShown();
         t.m_App.RunFrames(2);
         EXPECT_EQ(t.Messages(), (std::vector<std::string>{"FirstInterstitialAd", "AdClosed"}));
     }},
    {"NeverOpensAndTheOpenCheckEndsIt", R"({"ads": {"units": {"5": {"openDelay": -1}}}})",
     [](Continuation& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
         t.m_App.RunFor(2.9);
         EXPECT_EQ(t.m_Continuations, 0);
         // 2.9 + 0.2 = 3.1 s after the request: the two checks stand on either side of the 3 s
         // mark.
         t.m_App.RunFor(0.2);
         EXPECT_EQ(t.m_Continuations, 1) << "3 s of real time after the show";
         EXPECT_TRUE(t.m_Log.Has("InterstitialShowFail_A_finish_v2"));
     }},
    {"OpensLateAndClosesWithoutASecondEnd", R"({"ads": {"units": {"5": {"openDelay": 5, "closeAfter": 3.5}}}})",
     [](Continuation& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
         t.m_App.RunFor(3.2);
         EXPECT_EQ(t.m_Continuations, 1);
         // The ad opens about 5 s after the request and closes 3.5 s later, at about 8.5 s. This
         // run ends at 3.2 + 8 = 11.2 s, so both events fall inside it, and the body's count must
         // still be 1.
         t.m_App.RunFor(8);
         EXPECT_TRUE(t.m_Log.Has("Interstitial 0 closed")) << "the late ad did open and close";
     }},
    {"FailsToShow", R"({"ads": {"units": {"5": {"failToShow": true}}}})",
     [](Continuation& t) {
         t.m_App.RunFor(1.5);
         t.RequestInterstitial();
     }},
    {"NothingReady", R"({"ads": {"default": {"fill": "nofill"}}})",
     [](Continuation& t) {
         t.m_App.RunFor(4);
         t.RequestInterstitial();
         EXPECT_EQ(t.m_Continuations, 1) << "at once";
     }},
    {"NothingReadyWithTheHouseAdAfter", R"({"ads": {"default": {"fill": "nofill"}}})",
     [](Continuation& t) {
         t.m_App.RunFor(4);
         AdsManager::ShowFullAds([&t] { ++t.m_Continuations; }, "finish", false);
         // No frame is run between the call and this check, so the continuation has to run inside
         // ShowFullAds itself.
         EXPECT_EQ(t.m_Continuations, 1);
         EXPECT_TRUE(t.Called("qv.qvsdk.AdsManager.showAdsQv()"));
     }},
    {"EndedByARewardedRequestWithNothingReady",
     R"({"ads": {"units": {"5": {"openDelay": -1}, "8": {"fill": "nofill"}, "9": {"fill": "nofill"}, "10": {"fill": "nofill"}}}})",
     [](Continuation& t) {
         t.m_App.RunFor(4);
         t.RequestInterstitial();
         // The interstitial is still pending because unit 5 never opens, and with 8, 9 and 10
         // unfilled the reward request fails inside the call. The 15 s that the body adds pass the
         // open check, which must not end the interstitial a second time.
         t.RequestReward();
         EXPECT_EQ(t.m_Continuations, 1) << "NotAdmobReward ends the pending interstitial";
         EXPECT_EQ(t.m_Rewards, 0);
     }},
    {"InTestMode", "{}",
     [](Continuation& t) {
         GameManager::SetTestMode(true);
         t.RequestInterstitial();
         EXPECT_EQ(t.m_Continuations, 1);
     }},
    {"WithoutTheAdsComponent", nullptr, [](Continuation& t) { t.RequestInterstitial(); }},
};

TEST_P(Continuation, RunsExactlyOnce) {
    // A row with null settings skips Boot, so its request is made without the bridge object.
    if (GetParam().settings) Boot(GetParam().settings);
    GetParam().run(*this);
    // Long enough for the open check and the latest close in the table to pass, so a second run of
    // the continuation would be counted.
    m_App.RunFor(15);
    EXPECT_EQ(m_Continuations, 1);
    EXPECT_FALSE(Ads::bShowAdmobIng);
}

INSTANTIATE_TEST_SUITE_P(Paths, Continuation, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<Path>& testCase) {
                             return std::string(testCase.param.name);
                         });

class Interstitials : public AdsFixture {};

TEST_F(Interstitials, ASecondRequestBeforeTheFirstEndedReplacesItsContinuation) {
    Boot(R"({"ads": {"units": {"5": {"openDelay": -1}}}})");
    m_App.RunFor(1.5);
    int first = 0;
    // Never ended, since unit 5 does not open and the next request follows before a frame is run.
    // The later request takes over the pending place, so the first continuation is dropped and not
    // run.
    AdsManager::ShowFullAds([&first] { ++first; }, "finish", true);
    RequestInterstitial();
    m_App.RunFor(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(m_Continuations, 1);
}

TEST_F(Interstitials, AContinuationThatAsksForTheNextInterstitialKeepsIt) {
    Boot();
    m_App.RunFor(1.5);
    // An ending message while a request is pending (as the Android side may send one) runs a
    // continuation that shows the next interstitial at once.
    Ads::BeginInterstitial([this] { RequestInterstitial(); });
    // The continuation starts a new request from inside the handling of the old one's end. If the
    // ending cleared the pending state after calling the continuation, it would wipe out the new
    // request, and the flag below would be false.
    AndroidRecMsg::Receive(AndroidRecMsg::AdClosed);
    EXPECT_TRUE(Ads::bShowAdmobIng) << "the next interstitial is pending";
    m_App.RunFor(3.5);
    Sdk().CloseShown();
    m_App.RunFrames(2);
    EXPECT_EQ(m_Continuations, 1);
}

} // namespace
} // namespace adstest
