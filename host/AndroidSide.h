#pragma once
// The Android side of the phone as the desktop stands it in: the app's ads, id, games
// services and analytics classes and the consent library, reached by name through the
// bridge, and the running activity with its package manager, intents and vibrator. Every
// call is written to a call log ("qv.qvsdk.AdsManager.showRewardedVideoAd(rItem)"); any
// call can be made to throw on demand. The consent library keeps its answer in its own
// file across starts, as the real one does.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/AndroidBridge.h"

namespace host {

class MessagesBack;

enum class ConsentLocation { InEea, NotInEea, NeverAnswers };

struct AndroidSettings {
    // Answers of qv.qvsdk.AdsManager's queries.
    bool hasRewardAds = false;
    bool hasInterstitialAds = false;
    bool isNativeReady = false;
    // Messages back to the bridge receiver after a call of qv.qvsdk.AdsManager, by method.
    std::map<std::string, std::vector<std::string>> replies;
    // qv.qvsdk.ads.AdsId's text fields: the ad ids, "privacyPolicyUrl" and "developer".
    std::map<std::string, std::string, std::less<>> adsIds;
    // Packages with a launch intent; the store app is not installed on a desktop.
    std::set<std::string, std::less<>> installedPackages;
    ConsentLocation consentLocation = ConsentLocation::NotInEea;
    double consentAnswerDelay = 1; // seconds of real time after checkConsentStatus
    // Calls ("qv.qvsdk.AdsManager.hasRewardAds") that throw BridgeException.
    std::set<std::string, std::less<>> throwOn;
    // The scene object of the game's bridge receiver.
    std::string receiverObject = "[Bridge]";

    AndroidSettings();
};

struct Intent {
    std::string action;
    std::string type;
    std::string package;
    std::string data;
    std::vector<std::pair<std::string, std::string>> extras;
    int flags = 0;
    std::string chooserTitle;
    std::shared_ptr<const Intent> target; // the intent a chooser offers

    static Intent CreateChooser(Intent target, std::string title);
    std::string Describe() const;
};

class AndroidSide;

class Vibrator {
public:
    explicit Vibrator(AndroidSide& side) : side_(side) {}
    void vibrate(long long milliseconds);
    void vibrate();
    void vibrate(const std::vector<long long>& pattern, int repeat);
    void cancel();

private:
    AndroidSide& side_;
};

class Activity {
public:
    explicit Activity(AndroidSide& side) : side_(side), vibrator_(side) {}
    // getPackageManager().getLaunchIntentForPackage(package) is not null.
    bool HasLaunchIntentForPackage(const std::string& package);
    void startActivity(const Intent& intent);
    // The "vibrator" service; null for any other name.
    Vibrator* getSystemService(std::string_view name);
    const std::vector<Intent>& startedIntents() const { return started_; }

private:
    AndroidSide& side_;
    Vibrator vibrator_;
    std::vector<Intent> started_;
};

class AndroidSide {
public:
    // `notice` shows the Android side's short notices (the network-error one) on screen.
    AndroidSide(AndroidSettings settings, MessagesBack& messages, std::filesystem::path consentFile,
                std::function<void(const std::string&)> notice);
    AndroidSide(const AndroidSide&) = delete;
    AndroidSide& operator=(const AndroidSide&) = delete;

    // The Android side of the phone the game runs on, or null.
    static AndroidSide* Current();

    using Value = std::variant<std::monostate, bool, std::string>;
    Value CallStatic(std::string_view className, std::string_view method, const BridgeArgs& args);
    Value GetStatic(std::string_view className, std::string_view field);
    void Construct(std::string_view className);
    void CallInstance(std::string_view className, std::string_view method, const BridgeArgs& args);
    // The engine player class's "currentActivity".
    Activity& currentActivity();

    // Runs what the Android side does in its own time (the consent library's answer).
    void Pump(double now);

    // Every call so far, oldest first.
    const std::vector<std::string>& calls() const { return calls_; }
    // Writes a call to the log, throwing when it was asked to fail (`name` without arguments).
    void Called(const std::string& name, const std::string& arguments = "");
    void ThrowOn(std::string call) { settings_.throwOn.insert(std::move(call)); }
    AndroidSettings& settings() { return settings_; }

    // The consent library's static state.
    bool consentUpdated() const { return consentUpdated_; }
    bool locationInEea() const { return locationInEea_; }
    bool nonPersonalized() const { return nonPersonalized_; }

private:
    using Handler = std::function<Value(const BridgeArgs&)>;
    void Define(std::string_view className, std::string_view member, Handler handler);
    Value Dispatch(std::string_view className, std::string_view member, const BridgeArgs& args,
                   const std::string& shown);
    void Reply(std::string_view method);
    void SetNonPersonalized(bool nonPersonalized);
    void RestoreConsent();

    AndroidSettings settings_;
    MessagesBack& messages_;
    std::filesystem::path consentFile_;
    std::function<void(const std::string&)> notice_;
    std::map<std::string, Handler, std::less<>> members_; // "class.member"
    std::set<std::string, std::less<>> classes_;
    std::vector<std::string> calls_;
    Activity activity_;
    double now_ = 0;
    std::optional<double> consentAnswerAt_;
    bool consentUpdated_ = false;
    bool locationInEea_ = false;
    bool nonPersonalized_ = false;
};

// The engine player class's "currentActivity" of the phone the game runs on, or null.
Activity* CurrentActivity();

} // namespace host
