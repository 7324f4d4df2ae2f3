/*
 * Units form a chain through nextBanner: a failed load passes the request down to the next unit,
 * and a successful one competes for the single placed view kept in curAdView and curAdViewId.
 * Loading is asynchronous, so showBanner may only start a load, and OnLoaded later shows or hides
 * the view by AdmobV2Qv::bShowBanner. Call init on the units in order of priority, since it hands
 * out the ids that decide which banner wins.
 */
#include "platform/BannerQv.h"

#include "framework/Log.h"
#include "platform/AdmobV2Qv.h"
#include "platform/AdsManager.h"
#include "platform/AdsManagerQv.h"

void BannerQv::init(const std::string& adUnitId, BannerQv* next, BannerQv* highest) {
    bannerId = adUnitId;
    nextBanner = next;
    highestBanner = highest;
    // The id must equal the unit's place in AdmobV2Qv::bannerArray, because addContentView uses it
    // as an index there.
    id = sId++;
}

void BannerQv::newAdView() {
    auto position = static_cast<host::AdPosition>(AdsManager::bannerPos);
    QX::Log::i(std::string("banner pos:") + host::AdPositionName(position));
    adView = host::BannerView::Create(bannerId, position);
    // The callbacks hold a plain this, so the unit must outlive its view and must not move in
    // memory.
    adView->OnAdLoaded = [this] { OnLoaded(); };
    adView->OnAdFailedToLoad = [this](const std::string& message) { OnFailedToLoad(message); };
    adView->OnAdOpening = [this] {
        QX::Log::i("banner " + std::to_string(id) + " opened");
        AdsManager::SetResumeAd(false);
    };
    adView->OnAdClosed = [this] { QX::Log::i("banner " + std::to_string(id) + " closed"); };
    adView->OnAdLeavingApplication = [this] { QX::Log::i("banner " + std::to_string(id) + " leave"); };
}

void BannerQv::loadBanner() {
    if (!adView) newAdView();
    if (bBannerLoaded) return;
    host::AdRequest request = AdsManagerQv::NewRequest();
    adView->LoadAd(request);
    QX::Log::i("banner " + std::to_string(id) + " loading");
}

bool BannerQv::showBanner() {
    if (!adView) return false;
    if (bBannerLoaded) {
        adView->Show();
        return true;
    }
    // Nothing to show yet: the load starts and the view stays hidden until OnLoaded decides. False
    // tells the caller that no banner is visible now.
    loadBanner();
    adView->Hide();
    return false;
}

void BannerQv::hideBanner() {
    if (adView) adView->Hide();
}

void BannerQv::addContentView() {
    // The start value 10000 lets the first loaded unit in. If unit 2 is placed and unit 0 loads, 0
    // < 2 replaces it; unit 1 loading after that stops here. A refresh of the placed unit also
    // stops here, which keeps its own view from being destroyed.
    if (id >= curAdViewId) return;
    if (curAdView) {
        curAdView->Destroy();
        AdmobV2Qv* admob = AdsManagerQv::admobQv.get();
        if (admob && curAdViewId >= 0 && curAdViewId < static_cast<int>(admob->bannerArray.size())) {
            BannerQv& placed = *admob->bannerArray[static_cast<std::size_t>(curAdViewId)];
            // The replaced unit forgets its destroyed view, so its next loadBanner creates a new
            // one instead of returning early as loaded.
            placed.bBannerLoaded = false;
            placed.adView = nullptr;
        }
    }
    curAdView = adView;
    curAdViewId = id;
}

engine::Routine BannerQv::ReloadHighestLater() {
    co_await engine::WaitForSecondsRealtime{kReloadWaitSeconds};
    if (highestBanner) highestBanner->loadBanner();
}

void BannerQv::OnLoaded() {
    QX::Log::i("banner " + std::to_string(id) + " loaded");
    addContentView();
    bBannerLoaded = true;
    if (AdmobV2Qv::bShowBanner) {
        adView->Show();
    } else {
        adView->Hide();
    }
}

void BannerQv::OnFailedToLoad(const std::string& message) {
    QX::Log::i("banner " + std::to_string(id) + " load fail " + message);
    if (bBannerLoaded) return; // a failed refresh keeps the banner on screen
    // The chain ends at the last unit or at one whose successor is already loaded; the view is
    // then kept for a later attempt.
    if (!nextBanner || nextBanner->bBannerLoaded) return;
    if (adView) {
        bBannerLoaded = false;
        adView->Destroy();
        adView = nullptr;
    }
    nextBanner->loadBanner();
}
