#include "platform/Analysis.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "framework/RandomHelper.h"
#include "host/FirebaseQv.h"
#include "host/Phone.h"
#include "platform/DataAnalyzeModule.h"
#include "tests/platform/BridgeFake.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeadlessApp.h"

namespace {

using host::FirebaseQv;
using testing_support::RecordingBridge;

// Events on a phone stand-in, through the bridge as every other phone call goes.
class AnalysisTest : public ::testing::Test {
protected:
    // Returns a reference to the live record, which grows with each call; copy it to keep an
    // earlier state.
    const std::vector<std::string>& Calls() { return m_Phone.android().calls(); }

    testing_support::CapturedLog m_Log;
    testsupport::HeadlessApp m_App;
    host::Phone m_Phone{m_App.engine()};
};

TEST_F(AnalysisTest, EachFormReachesTheAnalyticsClassThroughTheBridgeAsText) {
    RecordingBridge::InstallNew();
    struct Case {
        std::string name;
        std::optional<long> value;
        FirebaseQv::Event sent;
        std::string call;
    };
    // The values cover zero, a negative and 9000000000, which is too large for 32 bits, because
    // each must arrive as its exact decimal text. An empty call means that the call's text is not
    // compared for that case, only the event.
    const std::vector<Case> cases = {
        {"ShowInterstitial_A_finish_v2_",
         std::nullopt,
         {"ShowInterstitial_A_finish_v2_", std::nullopt},
         "qv.qvsdk.firebase.FirebaseQv.event(ShowInterstitial_A_finish_v2_)"},
        {"ShowInterstitial_A_finish_v2",
         1,
         {"ShowInterstitial_A_finish_v2", "1"},
         "qv.qvsdk.firebase.FirebaseQv.event(ShowInterstitial_A_finish_v2, 1)"},
        {"RewardLoadFail_A_error:No fill, code 3_PopPanel_v2",
         1,
         {"RewardLoadFail_A_error:No fill, code 3_PopPanel_v2", "1"},
         ""},
        {"zero", 0, {"zero", "0"}, "qv.qvsdk.firebase.FirebaseQv.event(zero, 0)"},
        {"negative", -42, {"negative", "-42"}, "qv.qvsdk.firebase.FirebaseQv.event(negative, -42)"},
        {"large", 9000000000L, {"large", "9000000000"}, "qv.qvsdk.firebase.FirebaseQv.event(large, 9000000000)"},
        {"", std::nullopt, {"", std::nullopt}, "qv.qvsdk.firebase.FirebaseQv.event()"},
    };
    for (const Case& c : cases) {
        const std::size_t callsBefore = Calls().size();
        if (c.value) {
            Analysis::Event(c.name, *c.value);
        } else {
            Analysis::Event(c.name);
        }
        // Keeps back() from being used on an empty list.
        ASSERT_FALSE(FirebaseQv::Class().events().empty());
        EXPECT_EQ(FirebaseQv::Class().events().back(), c.sent) << c.name;
        // One event must make exactly one phone call, with no extra lookup recorded beside it.
        ASSERT_EQ(Calls().size(), callsBefore + 1) << c.name;
        if (!c.call.empty()) {
            EXPECT_EQ(Calls().back(), c.call);
        }
    }
    EXPECT_EQ(FirebaseQv::Class().events().size(), cases.size());
}

TEST_F(AnalysisTest, TestModeSendsNothingAndNeverMakesTheHandle) {
    auto bridge = RecordingBridge::InstallNew();
    bridge->editorOrTest = true;
    // A copy, since Calls() refers to the record itself and would be equal to itself whatever was
    // sent.
    const std::vector<std::string> callsBefore = Calls();
    Analysis::Event("ShowReward_A_PopPanel_v2_");
    Analysis::Event("ShowReward_A_PopPanel_v2", 1);
    // The handle is made on the first event really sent, so it is still empty here and is filled
    // after the switch below.
    EXPECT_FALSE(Analysis::ajc);
    EXPECT_EQ(FirebaseQv::classLookups(), 0);
    EXPECT_EQ(Calls(), callsBefore);

    bridge->editorOrTest = false;
    Analysis::Event("ShowReward_A_PopPanel_v2", 1);
    ASSERT_TRUE(Analysis::ajc);
    EXPECT_EQ(Analysis::ajc->className(), "qv.qvsdk.firebase.FirebaseQv");
    ASSERT_EQ(Calls().size(), callsBefore.size() + 1);
    EXPECT_EQ(Calls().back(), "qv.qvsdk.firebase.FirebaseQv.event(ShowReward_A_PopPanel_v2, 1)");
}

TEST_F(AnalysisTest, AFailingAnalyticsCallReachesItsCaller) {
    RecordingBridge::InstallNew();
    m_Phone.android().ThrowOn("qv.qvsdk.firebase.FirebaseQv.event");
    // The exception is not swallowed on the way, so whoever sends an event must be ready for it.
    EXPECT_THROW(Analysis::Event("Start", 1), host::BridgeException);
}

class SplitFlagTest : public ::testing::Test {
protected:
    testsupport::HeadlessApp m_App;
};

TEST_F(SplitFlagTest, EachIdDrawsOnceAndKeepsItsAnswer) {
    QX::RandomHelper::SetSeed(-5); // the next draw of 0..1000 is 990: in the group
    EXPECT_TRUE(QX::DataAnalyzeModule::S().GetDataSignByID(3));
    // The answer is stored as 1 for a player in the group. The fallback of -1 makes a missing key
    // fail the check.
    EXPECT_EQ(engine::Preferences::GetInt("data_sign_record_key_0906_3", -1), 1);

    QX::RandomHelper::SetSeed(31);
    // Works out the coming draw from the current seed, with 500 or more meaning in the group, so
    // the answer for id 7 is known before it is asked for.
    const bool drawnForSeven = QX::RandomHelper::Range(0, 1000, QX::RandomHelper::seed()) >= 500;
    EXPECT_EQ(QX::DataAnalyzeModule::S().GetDataSignByID(7), drawnForSeven);

    // Later asks read the stored answer and draw nothing.
    const std::int32_t seedAfter = QX::RandomHelper::seed();
    EXPECT_TRUE(QX::DataAnalyzeModule::S().GetDataSignByID(3));
    EXPECT_EQ(QX::DataAnalyzeModule::S().GetDataSignByID(7), drawnForSeven);
    // An unmoved seed proves that nothing was drawn: a new draw would have changed it.
    EXPECT_EQ(QX::RandomHelper::seed(), seedAfter);
}

TEST_F(SplitFlagTest, AFlagStoredByOthersIsReadAsItIs) {
    // The id becomes the end of the key, minus sign included. A stored 2 counts as an answer
    // already given, so it is neither drawn again nor overwritten, and since it is not 1 it reads
    // as false.
    engine::Preferences::SetInt("data_sign_record_key_0906_-1", 2);
    EXPECT_FALSE(QX::DataAnalyzeModule::S().GetDataSignByID(-1));
    EXPECT_EQ(engine::Preferences::GetInt("data_sign_record_key_0906_-1", -1), 2);
}

} // namespace
