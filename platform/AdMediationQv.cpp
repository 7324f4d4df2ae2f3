/*
 * Passes one consent flag to the SDK in the form each network's call takes. The Init methods go
 * through Tell, which looks the SDK up anew each time. The flag is read when Init runs, so an Init
 * that comes before the user's answer is known passes on the old value.
 */
#include "platform/AdMediationQv.h"

#include "host/AdsSdk.h"
#include "platform/AdsManagerQv.h"

namespace {

bool NonPersonalized() { return AdsManagerQv::isShowNonPersonalizedAdRequests; }

// The SDK's mediation adapters; without a phone there are none to tell.
template <class Set>
void Tell(Set set) {
    if (host::AdsSdk* sdk = host::AdsSdk::Current()) set(*sdk);
}

} // namespace

void ApplovinQv::Init() {
    Tell([](host::AdsSdk& sdk) { sdk.SetAppLovinHasUserConsent(!NonPersonalized()); });
}

// Restricting is the opposite of consenting, so the flag goes through as it is, where the other
// yes-or-no calls negate it.
void ChartboostQv::Init() {
    Tell([](host::AdsSdk& sdk) { sdk.SetChartboostRestrictDataCollection(NonPersonalized()); });
}

void IronSourceQv::Init() {
    Tell([](host::AdsSdk& sdk) { sdk.SetIronSourceConsent(!NonPersonalized()); });
}

void OrbitAdsQv::Init() {
    Tell([](host::AdsSdk& sdk) { sdk.SetOrbitAdsGdprConsent(!NonPersonalized()); });
}

void VungleQv::Init() {
    // The network's own status values: 1 accepted, 2 denied.
    Tell([](host::AdsSdk& sdk) { sdk.UpdateVungleConsentStatus(NonPersonalized() ? 2 : 1); });
}

void TapjoyQv::Init() {
    Tell([](host::AdsSdk& sdk) { sdk.SetTapjoyUserConsent(NonPersonalized() ? "0" : "1"); });
}

// A caller can run Init over the whole list: the last two inherit the empty base version.
std::vector<std::shared_ptr<AdMediationQv>> CreateMediationAdapters() {
    return {std::make_shared<ApplovinQv>(), std::make_shared<ChartboostQv>(), std::make_shared<IronSourceQv>(),
            std::make_shared<OrbitAdsQv>(), std::make_shared<VungleQv>(),     std::make_shared<TapjoyQv>(),
            std::make_shared<MopubQv>(),    std::make_shared<FacebookQv>()};
}
