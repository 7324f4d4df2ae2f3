#pragma once
// One banner unit of the banner waterfall: it owns one banner view of the ads SDK. Only one
// view is placed at a time; a higher-priority banner that loads replaces a placed one of
// lower priority, and a placed banner is visible while the banner is wanted on screen.
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "host/AdsSdk.h"

class BannerQv {
public:
    std::string bannerId;
    int id = 0; // a lower number is a higher priority, and the unit's index in the waterfall
    BannerQv* nextBanner = nullptr;
    BannerQv* highestBanner = nullptr;
    std::shared_ptr<host::BannerView> adView;
    bool bBannerLoaded = false;

    static inline std::shared_ptr<host::BannerView> curAdView;
    static inline int curAdViewId = 10000; // no banner placed
    static inline int sId = 0;

    void init(const std::string& adUnitId, BannerQv* next, BannerQv* highest);
    void loadBanner();
    void newAdView();
    bool showBanner();
    void hideBanner();
    void addContentView();
    // Waits kReloadWaitSeconds of real time, then loads the highest unit; run on a behaviour
    // (engine::StartCoroutine), which ends it with its own end.
    engine::Routine ReloadHighestLater();

    static constexpr float kReloadWaitSeconds = 180;

private:
    void OnLoaded();
    void OnFailedToLoad(const std::string& message);
};
