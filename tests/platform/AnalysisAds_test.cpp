// The ad funnel events: their names and the two events each step sends.
#include "platform/AnalysisAds.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/FirebaseQv.h"
#include "host/Phone.h"
#include "platform/GameBridgeQv.h"
#include "platform/GameManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace adstest {
namespace {

class AnalysisAdsTest : public ::testing::Test {
protected:
    // Events go out through the installed bridge, so it has to be in place before a test raises
    // one.
    AnalysisAdsTest() { PhoneBridgeQv::Install(std::make_unique<GameBridgeQv>()); }
    static const std::vector<host::FirebaseQv::Event>& Sent() { return host::FirebaseQv::Class().events(); }

    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    host::Phone m_Phone{m_App.engine()};
};

TEST_F(AnalysisAdsTest, EachStepIsSentTwiceUnderItsPlacementsName) {
    struct Case {
        std::function<void()> raise;
        std::string name;
    };
    // The cases run in order and share the placement strings. The first expects an empty
    // placement, hence the two underscores in "ShowReward_A__v2"; the second sets
    // "SuccessClaim*5", which the load failure and LoadedReward cases then rely on. Moving a case
    // can change the names expected of the others.
    const Case cases[] = {
        {[] { AnalysisAds::ShowReward(); }, "ShowReward_A__v2"},
        {[] {
             AnalysisAds::strRewardPos = "SuccessClaim*5";
             AnalysisAds::CompleteReward();
         },
         "CompleteReward_A_SuccessClaim*5_v2"},
        {[] { AnalysisAds::RewardLoadFail("No fill, try: later"); },
         "RewardLoadFail_A_error:No fill, try: later_SuccessClaim*5_v2"},
        {[] {
             AnalysisAds::strInterstitialPos = "finish";
             AnalysisAds::ShowInterstitial();
         },
         "ShowInterstitial_A_finish_v2"},
        {[] { AnalysisAds::InterstitialLoadFail(""); }, "InterstitialLoadFail_A_error:_finish_v2"},
        {[] { AnalysisAds::LoadedReward(); }, "LoadedReward_A_SuccessClaim*5_v2"},
        {[] {
             AnalysisAds::strNativePos = "Test";
             AnalysisAds::NativeRequest();
         },
         "NativeRequest_A_Test_v2"},
    };
    for (const Case& c : cases) {
        // The event list grows through the whole test, so each case looks only at what was added
        // after this point.
        std::size_t before = Sent().size();
        c.raise();
        const auto& events = Sent();
        ASSERT_EQ(events.size(), before + 2) << c.name;
        // The first of the pair carries a trailing underscore and no value; the second has the
        // plain name and the value "1".
        EXPECT_EQ(events[before].name, c.name + "_");
        EXPECT_FALSE(events[before].value.has_value());
        EXPECT_EQ(events[before + 1].name, c.name);
        EXPECT_EQ(events[before + 1].value, "1");
        EXPECT_TRUE(m_Log.Has(engine::LogChannel::Info, c.name)) << "logged too";
    }
}

TEST_F(AnalysisAdsTest, InTestModeOnlyTheLogLineIsWritten) {
    // Test mode stops the sending but not the log line, so the names can still be checked without
    // a phone call.
    GameManager::SetTestMode(true);
    AnalysisAds::ShouldShowReward();
    EXPECT_TRUE(m_Log.Has("ShouldShowReward_A__v2"));
    EXPECT_EQ(host::FirebaseQv::classLookups(), 0) << "not even the class is reached";
}

} // namespace
} // namespace adstest
