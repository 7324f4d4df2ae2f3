#pragma once
// The phone's ads SDK as the game's ad units use it: initialisation, ad requests, banner
// views, interstitial and rewarded ad objects with their events, and the consent setters of
// the mediation networks. On the desktop each ad unit id answers by its policy; events are
// queued and delivered once per frame on the main thread (Pump), never from inside a call,
// and the events of an ad object that was dropped are dropped with it. Without a phone
// (no AdsSdk::Current()) the ad objects never load.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/AdPolicy.h"

namespace host {

class AdOverlay;

struct AdRequest {
    std::map<std::string, std::string> extras; // "npa" = "1": non-personalised ads
};

// Banner positions, in the SDK's own order.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
const char* AdPositionName(AdPosition position);

enum class AdKind { Banner, Interstitial, Rewarded };

struct Reward {
    std::string type;
    double amount = 0;
};

// What every ad object shares: its unit id, whether it holds a loaded ad, and the events
// of every kind.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    virtual ~AdObject() = default;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string&)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;

    const std::string& unitId() const { return unitId_; }
    AdKind kind() const { return kind_; }
    // True from the loaded event until the ad is shown (or silently expires).
    bool IsLoaded() const { return loaded_; }

protected:
    AdObject(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}
    void Load(const AdRequest& request);

private:
    friend class AdsSdk;
    AdKind kind_;
    std::string unitId_;
    bool loaded_ = false;
    int loadSerial_ = 0; // answers of an older load are ignored
};

class BannerView : public AdObject {
public:
    // A banner of the standard size at a position.
    static std::shared_ptr<BannerView> Create(std::string unitId, AdPosition position);
    ~BannerView() override;

    std::function<void()> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request) { Load(request); }
    void Show();
    void Hide();
    void Destroy();
    AdPosition position() const { return position_; }
    // On screen: loaded, shown and not destroyed.
    bool onScreen() const { return IsLoaded() && visible_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }

private:
    BannerView(std::string unitId, AdPosition position)
        : AdObject(AdKind::Banner, std::move(unitId)), position_(position) {}
    void Changed();
    AdPosition position_;
    bool visible_ = true;
    bool destroyed_ = false;
};

class InterstitialAd : public AdObject {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unitId);

    std::function<void()> OnAdLeavingApplication;

    void LoadAd(const AdRequest& request) { Load(request); }
    void Show();

private:
    explicit InterstitialAd(std::string unitId) : AdObject(AdKind::Interstitial, std::move(unitId)) {}
};

class RewardedAd : public AdObject {
public:
    static std::shared_ptr<RewardedAd> Create(std::string unitId);

    std::function<void(const std::string&)> OnAdFailedToShow;
    std::function<void(const Reward&)> OnUserEarnedReward;

    void LoadAd(const AdRequest& request) { Load(request); }
    void Show();

private:
    explicit RewardedAd(std::string unitId) : AdObject(AdKind::Rewarded, std::move(unitId)) {}
};

struct AdsSettings {
    AdPolicy defaultPolicy;
    std::map<std::string, AdPolicy> units;
    // Leaving for a full-screen ad pauses the app and takes its focus, as on a phone.
    bool pauseAroundFullScreen = true;
};

class AdsSdk {
public:
    // `away` is told true when a full-screen ad takes the screen and false when it gives it back.
    AdsSdk(AdsSettings settings, AdOverlay& overlay, std::function<void(bool)> away);
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    // The SDK of the phone the game runs on, or null.
    static AdsSdk* Current();

    void Initialize(const std::string& appId);
    void InitializeMopub(const std::string& unitId);

    // Consent setters of the mediation networks; the last value of each is kept.
    void SetAppLovinHasUserConsent(bool consent);
    void SetChartboostRestrictDataCollection(bool restrict);
    void SetIronSourceConsent(bool consent);
    void SetOrbitAdsGdprConsent(bool consent);
    void UpdateVungleConsentStatus(int status);
    void SetTapjoyUserConsent(const std::string& consent);
    // Network setter -> last value as text ("AppLovin.hasUserConsent" -> "true").
    const std::map<std::string, std::string>& mediationConsent() const { return consent_; }

    const AdPolicy& PolicyFor(const std::string& unitId) const;
    void SetPolicy(const std::string& unitId, AdPolicy policy) { settings_.units[unitId] = std::move(policy); }
    void SetDefaultPolicy(AdPolicy policy) { settings_.defaultPolicy = std::move(policy); }

    // Delivers the events due by `now` (seconds of real time), in the order they fell due.
    void Pump(double now);
    // The player closes the full-screen ad (its close button, the back key); ignored until
    // its countdown has run out.
    void CloseShown();
    // The player taps the full-screen ad's picture: a click-through when its policy has one.
    void ClickShown();
    // The player taps the banner on screen at a position.
    void TapBanner(AdPosition position);
    // A full-screen ad is open on screen.
    bool fullScreenUp() const { return shown_ && shown_->opened; }
    // The player is on an advertiser's page a banner's click-through left the app for.
    bool awayOnClick() const { return awayOnClick_.has_value(); }

    bool initialized() const { return !appId_.empty(); }
    const std::string& appId() const { return appId_; }
    const std::string& mopubUnitId() const { return mopubUnitId_; }
    struct UnitRecord {
        int loads = 0;
        int shows = 0;
        int clicks = 0;
        std::vector<AdRequest> requests;
    };
    UnitRecord Record(const std::string& unitId) const;
    // The unit whose full-screen ad is open on screen, or "".
    std::string openUnit() const;

private:
    friend class AdObject;
    friend class BannerView;
    friend class InterstitialAd;
    friend class RewardedAd;

    struct Due {
        double at;
        long order;
        std::weak_ptr<AdObject> target;
        std::function<void(AdObject&)> deliver;
    };
    // The full-screen ad shown, from the show until it closes or fails.
    struct Shown {
        std::weak_ptr<AdObject> ad;
        AdPolicy policy;
        int serial = 0;
        bool opened = false;
        double openedAt = 0;
        bool rewarded = false;
        int shownSeconds = -1;
    };

    void Load(AdObject& ad, const AdRequest& request);
    void ShowFullScreen(AdObject& ad);
    void After(double seconds, AdObject& ad, std::function<void(AdObject&)> deliver);
    void Open(AdObject& ad, int serial);
    void Close(AdObject& ad, int serial);
    void EarnReward(AdObject& ad, int serial);
    bool IsShown(const AdObject& ad, int serial) const;
    void UpdateOverlay();
    void BannersChanged();
    // After a banner's answer: its next refresh, when its policy refreshes.
    void ScheduleRefresh(AdObject& banner);
    void ClickBanner(BannerView& view);
    void ComeBackFromClick();
    // Tells the app it is away (or back), as the pause setting allows.
    void GoAway(bool away);

    AdsSettings settings_;
    AdOverlay& overlay_;
    std::function<void(bool)> away_;
    std::vector<Due> due_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::map<std::string, UnitRecord> records_;
    std::map<std::string, std::string> consent_;
    std::string appId_;
    std::string mopubUnitId_;
    std::optional<Shown> shown_;
    double now_ = 0;
    struct AwayOnClick {
        double until;
        std::weak_ptr<AdObject> banner;
    };
    std::optional<AwayOnClick> awayOnClick_;
    long order_ = 0;
    int showSerial_ = 0;
};

} // namespace host
