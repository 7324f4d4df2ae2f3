/*
 * Runs one unit of a chain of interstitials: a failed load passes the request to nextInterstitial,
 * and a close starts loading again at highestInterstitial. The callbacks set in newInterstitialAd
 * keep the flags that showInterstitial and CheckAdOpen read later. init has to come before the
 * first load, since it supplies the unit id and the links those callbacks use.
 */
#include "platform/InterstitialQv.h"

#include "engine/core/Time.h"
#include "framework/Log.h"
#include "platform/AdsManagerQv.h"
#include "platform/AnalysisAds.h"
#include "platform/AndroidRecMsg.h"

void InterstitialQv::init(const std::string& adUnitId, InterstitialQv* next, InterstitialQv* highest) {
    fullId = adUnitId;
    nextInterstitial = next;
    highestInterstitial = highest;
    id = sId++;
}

// The callbacks hold a raw this, so the unit has to outlive its ad's events.
void InterstitialQv::newInterstitialAd() {
    interstitial = host::InterstitialAd::Create(fullId);
    interstitial->OnAdLoaded = [this] {
        isLoading = false;
        QX::Log::i("Interstitial " + std::to_string(id) + " loaded");
        // The counter is shared by the units and tested before it is raised, so only the first
        // load in the process sends this.
        if (interstitialLoadedCount == 0) AndroidRecMsg::Receive(AndroidRecMsg::FirstInterstitialAd);
        ++interstitialLoadedCount;
        interstitialAdLoaded = true;
        AnalysisAds::LoadedInterstitial();
    };
    interstitial->OnAdFailedToLoad = [this](const std::string& message) {
        isLoading = false;
        QX::Log::i("Interstitial " + std::to_string(id) + " load fail:" + message);
        interstitialAdLoaded = false;
        if (nextInterstitial) nextInterstitial->loadInterstitialAd();
        AnalysisAds::InterstitialLoadFail(message);
    };
    interstitial->OnAdOpening = [this] {
        isLoading = false;
        QX::Log::i("Interstitial " + std::to_string(id) + " opened");
        interstitialOpened = true;
    };
    interstitial->OnAdClosed = [this] {
        isLoading = false;
        QX::Log::i("Interstitial " + std::to_string(id) + " closed");
        // isDoAction is set once CheckAdOpen has already sent AdClosed, so a late close does not
        // send it twice.
        if (!isDoAction) AndroidRecMsg::Receive(AndroidRecMsg::AdClosed);
        highestInterstitial->loadInterstitialAd();
    };
    interstitial->OnAdLeavingApplication = [] { QX::Log::i("Interstitial leave event received"); };
}

void InterstitialQv::loadInterstitialAd() {
    if (!interstitial) newInterstitialAd();
    if (interstitial->IsLoaded()) {
        QX::Log::i("return load interstitial " + std::to_string(id) + " loaded");
        return;
    }
    // A load left unanswered stops blocking after loadTimeOut: started at 100 s with a limit of
    // 12, a call at 112 s returns and one at 113 s requests again.
    if (isLoading && engine::Time::realtimeSinceStartup() - startLoadingTime <= loadTimeOut) {
        QX::Log::i("interstitial " + std::to_string(id) + " loading");
        return;
    }
    QX::Log::i("interstitial " + std::to_string(id) + " loading");
    interstitialAdLoaded = false;
    host::AdRequest request = AdsManagerQv::NewRequest();
    startLoadingTime = engine::Time::realtimeSinceStartup();
    isLoading = true;
    interstitial->LoadAd(request);
    // Only the head of the chain reports a request, so a fall through to lower units is not
    // counted again.
    if (highestInterstitial && highestInterstitial->id == id) AnalysisAds::InterstitialRequest();
}

bool InterstitialQv::showInterstitial() {
    if (!hasInterstitialAd()) return false;
    // The flag starts true and OnAdOpening sets it, so false here means the last show never
    // opened. That ad object is dropped for a new one, and raising the flag lets the next show
    // through.
    if (!interstitialOpened) {
        QX::Log::i("not interstitial Opened");
        interstitial = nullptr;
        loadInterstitialAd();
        interstitialOpened = true;
        return false;
    }
    // Both flags are reset before Show, so an opening event that arrives during the call is not
    // overwritten.
    interstitialOpened = false;
    isDoAction = false;
    interstitial->Show();
    if (AdsManagerQv* manager = AdsManagerQv::adsManagerQv.get()) manager->StartCheckAdOpen([this] { CheckAdOpen(); });
    return true;
}

void InterstitialQv::CheckAdOpen() {
    if (interstitialOpened) {
        QX::Log::i("CheckAdOpen interstitial Opened");
        return;
    }
    QX::Log::i("CheckAdOpen interstitial not Opened");
    // Set before the message goes out, so a new show started in response keeps its own reset of
    // the flag.
    isDoAction = true;
    AndroidRecMsg::Receive(AndroidRecMsg::AdClosed);
    AnalysisAds::InterstitialShowFail();
}
