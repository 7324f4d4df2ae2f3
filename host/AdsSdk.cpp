/*
 * Plays the part of an ads SDK on a clock that only Pump advances. Loads and shows queue their
 * outcomes with After, and Pump delivers those that are due, in order of time, before it refreshes
 * the overlay. Queued events hold their ad weakly and most carry a serial number, so they lapse
 * when the ad is dropped, loaded again or no longer shown. One full-screen ad at a time lives in
 * shown_, while banners are kept as weak references from which the visible strips are worked out
 * anew. GoAway tells the app when it is covered and when it is back.
 */
#include "host/AdsSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "host/AdOverlay.h"
#include "host/Phone.h"

namespace host {
namespace {

// Handlers may drop their own ad object (and so themselves) while they run.
template <class Handler, class... Args>
void Fire(const Handler& handler, const Args&... args) {
    if (!handler) return;
    Handler copy = handler;
    copy(args...);
}

// Only rewarded ads have an event for a failed show; for an interstitial the message ends here.
void FireShowFailed(AdObject& ad, const std::string& message) {
    if (ad.kind() == AdKind::Rewarded) Fire(static_cast<RewardedAd&>(ad).OnAdFailedToShow, message);
}

const char* KindName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    }
    return "";
}

} // namespace

const char* AdPositionName(AdPosition position) {
    static const char* const names[] = {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"};
    int index = static_cast<int>(position);
    // A value outside the seven names is reported as "Bottom".
    return index >= 0 && index < 7 ? names[index] : "Bottom";
}

void AdObject::Load(const AdRequest& request) {
    // Without a current phone the call has no effect, and no event follows.
    if (AdsSdk* sdk = AdsSdk::Current()) sdk->Load(*this, request);
}

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, AdPosition position) {
    std::shared_ptr<BannerView> view(new BannerView(std::move(unitId), position));
    // The list holds the view weakly, so registering does not prolong its life. A view created
    // while no SDK is current is not registered later.
    if (AdsSdk* sdk = AdsSdk::Current()) sdk->banners_.push_back(view);
    return view;
}

// A view dropped without Destroy leaves the screen too.
BannerView::~BannerView() { Changed(); }

void BannerView::Show() {
    visible_ = true;
    Changed();
}

void BannerView::Hide() {
    visible_ = false;
    Changed();
}

void BannerView::Destroy() {
    destroyed_ = true;
    Changed();
}

// Also runs from the destructor. The weak references to the view have expired by then, so
// BannersChanged removes it from the list without touching the dying object.
void BannerView::Changed() {
    if (AdsSdk* sdk = AdsSdk::Current()) sdk->BannersChanged();
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId) {
    return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

void InterstitialAd::Show() {
    if (AdsSdk* sdk = AdsSdk::Current()) sdk->ShowFullScreen(*this);
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unitId) {
    return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

void RewardedAd::Show() {
    if (AdsSdk* sdk = AdsSdk::Current()) sdk->ShowFullScreen(*this);
}

AdsSdk::AdsSdk(AdsSettings settings, AdOverlay& overlay, std::function<void(bool)> away)
    : settings_(std::move(settings)), overlay_(overlay), away_(std::move(away)) {}

AdsSdk* AdsSdk::Current() {
    Phone* phone = Phone::Current();
    return phone ? &phone->ads() : nullptr;
}

void AdsSdk::Initialize(const std::string& appId) {
    // An empty id is stored as "?", so appId_ is never empty after this call.
    appId_ = appId.empty() ? "?" : appId;
    engine::EngineLog::Info("Ads SDK initialised with app id " + appId);
}

void AdsSdk::InitializeMopub(const std::string& unitId) { mopubUnitId_ = unitId; }

// Consent choices are kept as text under a fixed key for each setting, so a repeated call replaces
// the earlier answer.
void AdsSdk::SetAppLovinHasUserConsent(bool consent) {
    consent_["AppLovin.hasUserConsent"] = consent ? "true" : "false";
}
void AdsSdk::SetChartboostRestrictDataCollection(bool restrict) {
    consent_["Chartboost.restrictDataCollection"] = restrict ? "true" : "false";
}
void AdsSdk::SetIronSourceConsent(bool consent) { consent_["IronSource.consent"] = consent ? "true" : "false"; }
void AdsSdk::SetOrbitAdsGdprConsent(bool consent) { consent_["OrbitAds.gdprConsent"] = consent ? "true" : "false"; }
void AdsSdk::UpdateVungleConsentStatus(int status) { consent_["Vungle.consentStatus"] = std::to_string(status); }
void AdsSdk::SetTapjoyUserConsent(const std::string& consent) { consent_["Tapjoy.userConsent"] = consent; }

const AdPolicy& AdsSdk::PolicyFor(const std::string& unitId) const {
    auto found = settings_.units.find(unitId);
    return found == settings_.units.end() ? settings_.defaultPolicy : found->second;
}

// Returns a copy, and a blank record for an unknown unit without adding one, so asking does not
// alter the records.
AdsSdk::UnitRecord AdsSdk::Record(const std::string& unitId) const {
    auto found = records_.find(unitId);
    return found == records_.end() ? UnitRecord{} : found->second;
}

std::string AdsSdk::openUnit() const {
    // An ad still waiting for its opening delay does not count as open.
    if (!shown_ || !shown_->opened) return "";
    auto ad = shown_->ad.lock();
    return ad ? ad->unitId() : "";
}

// Queues an event for an ad; a negative delay counts as 0. The time starts from the last Pump, and
// `order_` numbers the events so that equal times keep their queueing order. Even a delay of 0
// waits for a Pump, so handlers do not run inside the game's own call to Load or Show.
void AdsSdk::After(double seconds, AdObject& ad, std::function<void(AdObject&)> deliver) {
    due_.push_back({now_ + std::max(0.0, seconds), order_++, ad.weak_from_this(), std::move(deliver)});
}

void AdsSdk::Pump(double now) {
    now_ = now;
    // Due events are moved out before any is delivered, because a delivery may call After and grow
    // due_, which would upset a loop over it. Events queued during delivery wait for the next
    // Pump, even with no delay.
    std::vector<Due> ready;
    for (auto it = due_.begin(); it != due_.end();) {
        if (it->at <= now) {
            ready.push_back(std::move(*it));
            it = due_.erase(it);
        } else {
            ++it;
        }
    }
    // After a long gap several events may be due together: one for 1.0 runs before one for 1.2,
    // even if it was queued later.
    std::sort(ready.begin(), ready.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.order < b.order; });
    for (Due& event : ready) {
        // The locked pointer keeps the ad alive while its handlers run; events of ads already gone
        // are dropped.
        if (std::shared_ptr<AdObject> target = event.target.lock()) event.deliver(*target);
    }
    if (awayOnClick_ && now >= awayOnClick_->until) ComeBackFromClick();
    if (shown_ && shown_->ad.expired()) {
        // The game dropped the ad it was showing: the screen is given back.
        bool wasOpen = shown_->opened;
        shown_.reset();
        overlay_.HideFullScreen();
        // Only an ad that had opened sent the app away, so only then is it called back. shown_ is
        // cleared first because GoAway holds the return back while an ad is up.
        if (wasOpen) GoAway(false);
    }
    UpdateOverlay();
    overlay_.Pump(now);
}

void AdsSdk::Load(AdObject& ad, const AdRequest& request) {
    if (!initialized()) engine::EngineLog::Warning("Ads SDK: unit " + ad.unitId() + " loads before Initialize");
    UnitRecord& record = records_[ad.unitId()];
    ++record.loads;
    record.requests.push_back(request);
    const AdPolicy& policy = PolicyFor(ad.unitId());
    // Each load gets a new serial, which makes pending answers, refreshes and expiries of earlier
    // loads void. This happens before the early return, so a load that never answers cancels the
    // older ones too.
    int serial = ++ad.loadSerial_;
    if (policy.fill == FillMode::NeverAnswers) return;
    // The count includes the current load: with failFirst 2, loads 1 and 2 fail with "Network
    // error" and load 3 follows `fill`.
    bool fails = policy.fill == FillMode::NoFill || record.loads <= policy.failFirst;
    std::string message = policy.fill == FillMode::NoFill ? policy.noFillMessage : "Network error";
    double expireAfter = policy.expireAfter;
    After(policy.loadDelay, ad, [this, serial, fails, message, expireAfter](AdObject& target) {
        if (target.loadSerial_ != serial) return;
        if (fails) {
            if (target.kind() != AdKind::Banner) target.loaded_ = false;
            // ScheduleRefresh does nothing for a banner that is not loaded, so a failed first load
            // is not repeated by itself.
            if (target.kind() == AdKind::Banner) ScheduleRefresh(target); // a failed refresh keeps its ad
            Fire(target.OnAdFailedToLoad, message);
            return;
        }
        target.loaded_ = true;
        if (target.kind() == AdKind::Banner) ScheduleRefresh(target);
        if (expireAfter >= 0) {
            After(expireAfter, target, [this, serial](AdObject& expiring) {
                // A newer load has its own expiry, and an ad already shown has given up its loaded
                // state; neither may be touched here.
                if (expiring.loadSerial_ != serial || !expiring.loaded_) return;
                expiring.loaded_ = false;
                if (expiring.kind() == AdKind::Banner) BannersChanged();
            });
        }
        if (target.kind() == AdKind::Banner) BannersChanged();
        // The handler comes last, when the state is settled, since it may show the ad or load it
        // again at once.
        Fire(target.OnAdLoaded);
    });
}

// Queues one reload of a loaded banner. The reload's own answer queues the next, which keeps the
// cycle going; a period of 0 or less ends it.
void AdsSdk::ScheduleRefresh(AdObject& banner) {
    const double every = PolicyFor(banner.unitId()).refreshSeconds;
    if (every <= 0 || !banner.loaded_) return;
    int serial = banner.loadSerial_;
    After(every, banner, [this, serial](AdObject& target) {
        auto& view = static_cast<BannerView&>(target);
        if (view.loadSerial_ != serial || view.destroyed()) return; // loaded anew meanwhile, or gone
        if (!view.onScreen()) {
            ScheduleRefresh(view); // a hidden banner waits for its next turn
            return;
        }
        const std::vector<AdRequest>& requests = records_[view.unitId()].requests;
        // The conditional expression yields a copy of the last request, so Load can append to the
        // same list without its argument being affected.
        Load(view, requests.empty() ? AdRequest{} : requests.back());
    });
}

// Checks whether the ad may come up, settles whether it stays loaded, then either queues a failure
// or claims the screen and queues the opening. Refused shows are counted as well.
void AdsSdk::ShowFullScreen(AdObject& ad) {
    ++records_[ad.unitId()].shows;
    const AdPolicy& policy = PolicyFor(ad.unitId());
    // The screen is taken from the accepted show on, so an ad still waiting to open blocks others,
    // but one the game has dropped does not.
    bool busy = shown_ && !shown_->ad.expired();
    std::string refusal = !ad.loaded_         ? "no ad is loaded"
                          : busy              ? "another ad is on screen"
                          : policy.failToShow ? policy.showFailMessage
                                              : "";
    // Shown, or spent by its failure; an interstitial that never comes up stays loaded unless its
    // policy spends it, so the game can find it shown before and never opened.
    const bool neverOpens = policy.failToShow || policy.openDelay < 0;
    const bool keptUnopened = ad.kind() == AdKind::Interstitial && neverOpens && !policy.spendUnopened;
    // An ad refused because another is up stays loaded and can be shown later.
    if (!busy && !keptUnopened) ad.loaded_ = false;
    if (!refusal.empty()) {
        engine::EngineLog::Info(std::string("Ads SDK: ") + KindName(ad.kind()) + " " + ad.unitId() +
                                " not shown: " + refusal);
        After(0, ad, [refusal](AdObject& target) { FireShowFailed(target, refusal); });
        return;
    }
    // The screen is not claimed, so another ad can still be shown, and no event tells the game.
    if (policy.openDelay < 0) return; // an ad that never comes up
    shown_ = Shown{ad.weak_from_this(), policy, ++showSerial_};
    int serial = shown_->serial;
    After(policy.openDelay, ad, [this, serial](AdObject& target) { Open(target, serial); });
}

// The serial tells two shows of the same ad object apart, so events left from the first cannot act
// on the second.
bool AdsSdk::IsShown(const AdObject& ad, int serial) const {
    return shown_ && shown_->serial == serial && shown_->ad.lock().get() == &ad;
}

void AdsSdk::Open(AdObject& ad, int serial) {
    if (!IsShown(ad, serial)) return;
    shown_->opened = true;
    shown_->openedAt = now_;
    bool rewarded = ad.kind() == AdKind::Rewarded;
    overlay_.ShowFullScreen(
        ad.kind(), ad.unitId(), [this] { CloseShown(); }, [this] { ClickShown(); });
    GoAway(true);
    const AdPolicy& policy = shown_->policy;
    if (rewarded && policy.reward == RewardMode::BeforeClose) {
        // The reward is queued before the automatic close, so with both due after 5 seconds it is
        // delivered first. If the close is due earlier, shown_ is gone by then and EarnReward
        // gives nothing.
        After(policy.WatchSecondsFor(true), ad, [this, serial](AdObject& target) { EarnReward(target, serial); });
    }
    if (policy.closeAfter >= 0)
        After(policy.closeAfter, ad, [this, serial](AdObject& target) { Close(target, serial); });
    // Fired last, because the handler may run any game code, including another call into the SDK.
    Fire(ad.OnAdOpening);
}

void AdsSdk::EarnReward(AdObject& ad, int serial) {
    if (!IsShown(ad, serial) || shown_->rewarded) return;
    shown_->rewarded = true;
    Fire(static_cast<RewardedAd&>(ad).OnUserEarnedReward, Reward{"coins", 1});
}

// Handles the close button and ignores it until the countdown has run. The small tolerance keeps
// rounding in the subtraction from refusing a tap at the very end. The automatic close skips this
// check and calls Close directly.
void AdsSdk::CloseShown() {
    if (!shown_ || !shown_->opened) return;
    std::shared_ptr<AdObject> ad = shown_->ad.lock();
    if (!ad) return;
    double watch = shown_->policy.WatchSecondsFor(ad->kind() == AdKind::Rewarded);
    if (now_ - shown_->openedAt + 1e-6 < watch) return;
    Close(*ad, shown_->serial);
}

void AdsSdk::ClickShown() {
    if (!fullScreenUp()) return;
    std::shared_ptr<AdObject> ad = shown_->ad.lock();
    if (!ad || !shown_->policy.clickThrough) return;
    ++records_[ad->unitId()].clicks;
    overlay_.ShowNotice("The advertiser's page opens");
    // The app is away already behind the ad; leaving it again changes nothing but the event.
    if (shown_->policy.leaveApp && ad->kind() == AdKind::Interstitial)
        After(0, *ad, [](AdObject& target) { Fire(static_cast<InterstitialAd&>(target).OnAdLeavingApplication); });
}

void AdsSdk::Close(AdObject& ad, int serial) {
    if (!IsShown(ad, serial)) return;
    bool rewarded = ad.kind() == AdKind::Rewarded;
    const Shown& shown = *shown_;
    // All decisions are made before the reset below, since `shown` refers into shown_. An ad
    // closed automatically after 2 seconds of a 5 second countdown is not watched and earns no
    // reward on close.
    bool watched = now_ - shown.openedAt + 1e-6 >= shown.policy.WatchSecondsFor(rewarded);
    bool rewardNow = rewarded && shown.policy.reward == RewardMode::OnClose && watched && !shown.rewarded;
    shown_.reset();
    overlay_.HideFullScreen();
    GoAway(false);
    After(0, ad, [](AdObject& target) { Fire(target.OnAdClosed); });
    // The reward of this mode reaches the game after the close, even when the game drops
    // the ad object at the close, as an SDK's own callbacks keep their ad alive.
    if (rewardNow) {
        // Queued after OnAdClosed, so it arrives second. The captured pointer keeps the ad alive
        // until then; otherwise the weak target could expire and the reward would be lost.
        After(0, ad, [kept = ad.shared_from_this()](AdObject&) {
            Fire(static_cast<RewardedAd&>(*kept).OnUserEarnedReward, Reward{"coins", 1});
        });
    }
}

void AdsSdk::UpdateOverlay() {
    if (!shown_ || !shown_->opened) return;
    std::shared_ptr<AdObject> ad = shown_->ad.lock();
    if (!ad) return;
    bool rewarded = ad->kind() == AdKind::Rewarded;
    double left = shown_->policy.WatchSecondsFor(rewarded) - (now_ - shown_->openedAt);
    // Rounds up: with 5 seconds to watch and 3.2 gone, 1.8 are left and 2 is shown. The subtracted
    // 1e-6 stops a hair over 2 from showing as 3.
    int seconds = std::max(0, static_cast<int>(std::ceil(left - 1e-6)));
    // The overlay is only told when the whole number changes, not at each Pump.
    if (seconds == shown_->shownSeconds) return;
    shown_->shownSeconds = seconds;
    overlay_.SetCountdown(seconds, rewarded);
}

// Works out the strips from all living views after any change, so callers need not say what
// changed.
void AdsSdk::BannersChanged() {
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& view) { return view.expired(); });
    std::vector<AdOverlay::Strip> strips;
    for (const auto& weak : banners_) {
        auto view = weak.lock();
        if (view && view->onScreen()) strips.push_back({view->position(), view->unitId()});
    }
    overlay_.ShowBanners(strips, [this](AdPosition position) { TapBanner(position); });
}

void AdsSdk::TapBanner(AdPosition position) {
    // While the player is on an advertiser's page, further banner taps are ignored.
    if (awayOnClick_) return;
    for (const auto& weak : banners_) {
        auto view = weak.lock();
        if (!view || !view->onScreen() || view->position() != position) continue;
        if (PolicyFor(view->unitId()).clickThrough) ClickBanner(*view);
        // The first visible view at the position takes the tap, even when its policy does not open
        // a page.
        return;
    }
}

// The advertiser's page opens over the app; when it leaves the app, the app is away until the
// player comes back, and the banner closes then.
void AdsSdk::ClickBanner(BannerView& view) {
    ++records_[view.unitId()].clicks;
    const AdPolicy& policy = PolicyFor(view.unitId());
    overlay_.ShowNotice("The advertiser's page opens");
    After(0, view, [](AdObject& target) { Fire(target.OnAdOpening); });
    if (!policy.leaveApp) {
        // Without leaving the app, opening and closing arrive in that order at the next Pump, and
        // the app is not sent away.
        After(0, view, [](AdObject& target) { Fire(target.OnAdClosed); });
        return;
    }
    After(0, view, [](AdObject& target) { Fire(static_cast<BannerView&>(target).OnAdLeavingApplication); });
    // The player comes back whether or not the banner is still there.
    awayOnClick_ = AwayOnClick{now_ + policy.awaySeconds, view.weak_from_this()};
    GoAway(true);
}

void AdsSdk::GoAway(bool away) {
    // The app comes back only once neither the ad's screen nor an advertiser's page is up.
    if (!away && (fullScreenUp() || awayOnClick_)) return;
    // Nothing is reported when the setting is off or no callback was given.
    if (settings_.pauseAroundFullScreen && away_) away_(away);
}

void AdsSdk::ComeBackFromClick() {
    std::weak_ptr<AdObject> banner = awayOnClick_->banner;
    // Cleared before GoAway, which would otherwise still see the page as open and hold the return
    // back. The banner is saved first, as the reset discards it.
    awayOnClick_.reset();
    GoAway(false);
    if (std::shared_ptr<AdObject> target = banner.lock()) Fire(target->OnAdClosed);
}

} // namespace host
