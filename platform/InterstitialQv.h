#pragma once
// One interstitial unit of the interstitial waterfall: it loads its ad, shows it when asked
// and ends the game's pending interstitial with "AdClosed", at the close or, when the ad
// has not opened 3 s of real time after the show, at once, never both. The first
// interstitial loaded in the process is announced with "FirstInterstitialAd".
#include <memory>
#include <string>

#include "host/AdsSdk.h"

class InterstitialQv {
public:
    std::string fullId;
    int id = 0;
    InterstitialQv* nextInterstitial = nullptr;
    InterstitialQv* highestInterstitial = nullptr;
    std::shared_ptr<host::InterstitialAd> interstitial;
    bool interstitialAdLoaded = false;
    bool interstitialOpened = true;
    bool isDoAction = false;
    bool isLoading = false;
    float startLoadingTime = -10000;
    float loadTimeOut = 12;

    static inline int interstitialLoadedCount = 0;
    static inline int sId = 0;

    void init(const std::string& adUnitId, InterstitialQv* next, InterstitialQv* highest);
    void loadInterstitialAd();
    void newInterstitialAd();
    bool showInterstitial();
    bool hasInterstitialAd() const { return interstitial && interstitial->IsLoaded(); }
    void CheckAdOpen();
};
