// What the mediation networks and the ad requests are told of the user's consent: at the
// start from what is stored, and at once after the player answers the consent dialog.
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/platform/Preferences.h"
#include "platform/AdMediationQv.h"
#include "platform/ConsentAdmob.h"
#include "platform/ConsentUI.h"
#include "tests/platform/AdsFixture.h"
#include "tests/support/PlatformFolders.h"

namespace adstest {
namespace {

using Consent = std::map<std::string, std::string>;
using Extras = std::map<std::string, std::string>;

// The same answer in each network's own coding. The Chartboost key is inverted, since it states a
// restriction: consent gives "false". The Vungle key uses 1 and 2, the Tapjoy key 1 and 0. The
// comparison is with the whole map, so an additional key fails it too; of the eight adapters, the
// Mopub and Facebook ones have no entry here.
const Consent kConsents = {{"AppLovin.hasUserConsent", "true"}, {"Chartboost.restrictDataCollection", "false"},
                           {"IronSource.consent", "true"},      {"OrbitAds.gdprConsent", "true"},
                           {"Vungle.consentStatus", "1"},       {"Tapjoy.userConsent", "1"}};
const Consent kRefuses = {{"AppLovin.hasUserConsent", "false"}, {"Chartboost.restrictDataCollection", "true"},
                          {"IronSource.consent", "false"},      {"OrbitAds.gdprConsent", "false"},
                          {"Vungle.consentStatus", "2"},        {"Tapjoy.userConsent", "0"}};
// The extra by which an AdMob request asks for non-personalised ads. A request with consent
// carries no extras at all, not npa with another value.
const Extras kNonPersonalised = {{"npa", "1"}};

struct StoredCase {
    const char* name;
    // The answer key holds the choice of non-personalised ads, so "true" there is a refusal and
    // "false" a yes. An empty optional leaves the key unwritten, which differs from storing
    // "false".
    std::optional<std::string> inArea, answer; // the consent keys as stored, or absent
    Consent networks;
    Extras extras;
};
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredConsent : public AdsFixture, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredConsent, ReachesEveryNetworkAndEveryRequestAtTheStart) {
    const StoredCase& c = GetParam();
    // Stored before Boot, because the networks are told and the first ads requested during the
    // start.
    if (c.inArea) engine::Preferences::SetString(ConsentAdmob::isLocationInEeaStr, *c.inArea);
    if (c.answer) engine::Preferences::SetString(ConsentAdmob::isShowNonPersonalizedAdRequestsStr, *c.answer);
    Boot();
    EXPECT_EQ(Sdk().mediationConsent(), c.networks);
    // The first units of the banner, interstitial and rewarded chains. The fatal size check guards
    // the index in the next line and shows that the start asks each of them once.
    for (const char* unit : {"2", "5", "8"}) {
        ASSERT_EQ(Sdk().Record(unit).requests.size(), 1u) << unit;
        EXPECT_EQ(Sdk().Record(unit).requests[0].extras, c.extras) << unit;
    }
}

// Consent needs a known reason: either the player is outside the area, or inside it with a stored
// yes. The two rows with an open question therefore expect the same values as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredConsent,
    ::testing::Values(StoredCase{"OutsideTheArea", "false", std::nullopt, kConsents, {}},
                      StoredCase{"InTheAreaAnsweredYes", "true", "false", kConsents, {}},
                      StoredCase{"InTheAreaAnsweredNo", "true", "true", kRefuses, kNonPersonalised},
                      // Nobody has said yes yet: neither personalised ads nor a consent report.
                      StoredCase{"InTheAreaNotAnswered", "true", std::nullopt, kRefuses, kNonPersonalised},
                      StoredCase{"PlaceNotKnownYet", std::nullopt, std::nullopt, kRefuses, kNonPersonalised}),
    [](const ::testing::TestParamInfo<StoredCase>& testCase) { return std::string(testCase.param.name); });

class Adapters : public AdsFixture {};

TEST_F(Adapters, TheEightAreMadeInTheirOrder) {
    Boot();
    const std::vector<const std::type_info*> expected = {
        &typeid(ApplovinQv), &typeid(ChartboostQv), &typeid(IronSourceQv), &typeid(OrbitAdsQv),
        &typeid(VungleQv),   &typeid(TapjoyQv),     &typeid(MopubQv),      &typeid(FacebookQv)};
    // Fatal, so the loop cannot index past a shorter list.
    ASSERT_EQ(AdsManagerQv::adMediationsQv.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Bound to a reference of the base type, on which typeid gives the adapter's dynamic type.
        const AdMediationQv& adapter = *AdsManagerQv::adMediationsQv[i];
        EXPECT_EQ(typeid(adapter), *expected[i]) << i;
    }
}

// The whole first scene on a phone in the area: the dialog asks, the player taps an answer,
// and the ad loaded after the next rewarded ad carries it.
struct AnswerCase {
    const char* name;
    // Chooses which of the dialog's two buttons is tapped.
    bool yes;
    Consent networks;
    Extras extras;
};
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class ConsentAnswer : public AdsFixture, public ::testing::WithParamInterface<AnswerCase> {
protected:
    // Starts the game's real first scene instead of the fixture's Boot, so that the consent dialog
    // is there to be tapped. The settings file is written by a temporary stream, which closes at
    // the end of its statement; the file is thus complete before the Phone is made.
    void BootGameInTheArea() {
        std::ofstream(m_App.dataDir() / host::PhoneSettings::kFileName)
            << R"({"android": {"consent": {"location": "InEea", "answerDelay": 1}}})";
        const std::string folder = std::string(CHOPROAD_BINARY_DIR) + "/app/";
        testing_support::UsePlatformFolders(m_App.dataDir().string(), folder + "StreamingAssets",
                                            folder + "choproad.apk");
        m_Phone = std::make_unique<host::Phone>(m_App.engine());
        m_App.BootFirstScene();
        // Leaves time for the consent status, which arrives after 1 s, and for the dialog that
        // follows it.
        m_App.RunFor(5);
    }
};

TEST_P(ConsentAnswer, ReachesTheNextRequestAndTheNetworks) {
    const AnswerCase& c = GetParam();
    BootGameInTheArea();
    // Fatal, because the tap below goes through this pointer.
    ASSERT_TRUE(ConsentUI::consentUI && ConsentUI::consentUI->consentObj->activeSelf()) << "the dialog asks";
    ASSERT_FALSE(Sdk().Record("8").requests.empty());
    EXPECT_EQ(Sdk().Record("8").requests.back().extras, kNonPersonalised) << "before the answer";

    TapOn((c.yes ? ConsentUI::consentUI->yesButton : ConsentUI::consentUI->noButton)->gameObject());
    // The networks hear of the answer straight away, but the rewarded ad already loaded was
    // requested without consent. The rest of the test uses up that ad so that a new request is
    // made.
    EXPECT_EQ(Sdk().mediationConsent(), c.networks);
    ASSERT_TRUE(AdsManager::HasRewardAds());
    RequestReward();
    // Outlasts the countdown of about 5 s, so that the ad can be closed.
    m_App.RunFor(5.5);
    Sdk().CloseShown();
    m_App.RunFrames(2);
    const auto requests = Sdk().Record("8").requests;
    // If the close made no new request, back() would return the one sent before the answer.
    ASSERT_GE(requests.size(), 2u) << "the close loads again";
    EXPECT_EQ(requests.back().extras, c.extras);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentAnswer,
                         ::testing::Values(AnswerCase{"Yes", true, kConsents, {}},
                                           AnswerCase{"No", false, kRefuses, kNonPersonalised}),
                         [](const ::testing::TestParamInfo<AnswerCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

} // namespace
} // namespace adstest
