/*
 * Answers the game's calls to Android classes from a table of handlers keyed by "class.member",
 * filled once in the constructor. A bridge call is logged, checked for a requested failure, looked
 * up and then run; activity and vibrator calls skip the table and go through Called, which logs
 * and can fail the same way. Handlers read the settings when they run, so later changes count.
 * Consent is the one delayed part: a check sets a due time, and Pump delivers the answer.
 */
#include "host/AndroidSide.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "host/AndroidNames.h"
#include "host/FirebaseQv.h"
#include "host/MessagesBack.h"
#include "host/Phone.h"

namespace host {
namespace {

std::string Joined(const BridgeArgs& args) {
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : ", ") + arg;
    return text;
}

// The same form serves the handler table and the throwOn set, for example
// "qv.qvsdk.AdsManager.hasRewardAds".
std::string Key(std::string_view className, std::string_view member) {
    return std::string(className) + "." + std::string(member);
}

} // namespace

AndroidSettings::AndroidSettings() {
    // The ids a build without the publisher's account carries.
    const char* placeholders[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "1111"};
    // Pairs fields with placeholders by position, so both lists need the same length and order:
    // index 0 gives appId "1" and index 10 gives mopubUnitId "1111".
    for (std::size_t i = 0; i < android::kAdIdFields.size(); ++i)
        adsIds[std::string(android::kAdIdFields[i])] = placeholders[i];
    adsIds[std::string(android::kPrivacyPolicyUrl)] = "";
    adsIds[std::string(android::kDeveloper)] = "";
}

// The chooser owns its own copy of the target. Type, extras and flags stay on that inner intent
// and are not lifted to the outer one.
Intent Intent::CreateChooser(Intent target, std::string title) {
    Intent chooser;
    chooser.action = android::kActionChooser;
    chooser.chooserTitle = std::move(title);
    chooser.target = std::make_shared<const Intent>(std::move(target));
    return chooser;
}

// Leaves out empty fields and recurses into a chooser's target, giving for example
// "Intent{action=android.intent.action.CHOOSER, title=Share,
// target=Intent{action=android.intent.action.SEND}}".
std::string Intent::Describe() const {
    std::string text = "Intent{action=" + action;
    if (!type.empty()) text += ", type=" + type;
    if (!package.empty()) text += ", package=" + package;
    if (!data.empty()) text += ", data=" + data;
    for (const auto& [name, value] : extras) text += ", " + name + "=" + value;
    if (flags) text += ", flags=" + std::to_string(flags);
    if (!chooserTitle.empty()) text += ", title=" + chooserTitle;
    if (target) text += ", target=" + target->Describe();
    return text + "}";
}

void Vibrator::vibrate(long long milliseconds) {
    side_.Called("android.os.Vibrator.vibrate", std::to_string(milliseconds));
}
void Vibrator::vibrate() { side_.Called("android.os.Vibrator.vibrate"); }
// Steps are joined with spaces to set them apart from the repeat argument: {0, 200} with -1 is
// logged as "[0 200], -1".
void Vibrator::vibrate(const std::vector<long long>& pattern, int repeat) {
    std::string values;
    for (long long step : pattern) values += (values.empty() ? "" : " ") + std::to_string(step);
    side_.Called("android.os.Vibrator.vibrate", "[" + values + "], " + std::to_string(repeat));
}
void Vibrator::cancel() { side_.Called("android.os.Vibrator.cancel"); }

bool Activity::HasLaunchIntentForPackage(const std::string& package) {
    side_.Called("android.content.pm.PackageManager.getLaunchIntentForPackage", package);
    return side_.settings().installedPackages.contains(package);
}

void Activity::startActivity(const Intent& intent) {
    // Logged before it is recorded: when this call is set to throw, the log shows the attempt but
    // startedIntents() does not gain the intent.
    side_.Called("android.app.Activity.startActivity", intent.Describe());
    started_.push_back(intent);
}

// The pointer refers to a member of this activity, so callers must not delete it or keep it longer
// than the phone lives.
Vibrator* Activity::getSystemService(std::string_view name) {
    side_.Called("android.app.Activity.getSystemService", std::string(name));
    return name == android::kVibratorService ? &vibrator_ : nullptr;
}

// The handlers defined here capture this, so the object has to stay where it was built; its copy
// operations are deleted.
AndroidSide::AndroidSide(AndroidSettings settings, MessagesBack& messages, std::filesystem::path consentFile,
                         std::function<void(const std::string&)> notice)
    : settings_(std::move(settings)),
      messages_(messages),
      consentFile_(std::move(consentFile)),
      notice_(std::move(notice)),
      activity_(*this) {
    using namespace android;
    // Binds a query to a settings field through a member pointer, so the flag is read at call
    // time. Configured replies are sent before the answer is returned.
    auto query = [this](std::string_view method, bool AndroidSettings::*flag) {
        Define(kAdsManager, method, [this, method, flag](const BridgeArgs&) -> Value {
            Reply(method);
            return settings_.*flag;
        });
    };
    query(kHasRewardAds, &AndroidSettings::hasRewardAds);
    query(kHasInterstitialAds, &AndroidSettings::hasInterstitialAds);
    query(kIsNativeReady, &AndroidSettings::isNativeReady);
    for (std::string_view method : kAdsManagerMethods) {
        // Define overwrites, so without this check the three queries above would lose their
        // boolean answers. The other twelve methods get a handler that returns nothing.
        if (members_.contains(Key(kAdsManager, method))) continue;
        Define(kAdsManager, method, [this, method](const BridgeArgs&) -> Value {
            if (method == kShowNetworkError && notice_)
                notice_("No ad is available right now. Please try again later.");
            Reply(method);
            return {};
        });
    }
    // Fields are handlers too, so they share the table with methods. An id removed from the
    // settings reads as empty text rather than as an unknown member.
    auto field = [this](std::string_view name) {
        Define(kAdsId, name, [this, name](const BridgeArgs&) -> Value {
            auto found = settings_.adsIds.find(name);
            return found == settings_.adsIds.end() ? std::string() : found->second;
        });
    };
    for (std::string_view name : kAdIdFields) field(name);
    field(kPrivacyPolicyUrl);
    field(kDeveloper);
    for (std::string_view method : {kSubmitScore, kShowLeaderboard, kUnlockAchievement, kShowAchievements}) {
        Define(kPlayGameManager, method, [](const BridgeArgs&) -> Value { return {}; });
    }
    // The analytics class keeps what it is sent, whichever way it is reached.
    Define(kFirebaseQv, kEvent, [](const BridgeArgs& args) -> Value {
        // One or two texts are accepted; any other count fails the way a missing Java overload
        // would.
        if (args.empty() || args.size() > 2)
            throw BridgeException("java.lang.NoSuchMethodError: event with " + std::to_string(args.size()) +
                                  " arguments");
        if (args.size() == 1) {
            FirebaseQv::Class().event(args[0]);
        } else {
            FirebaseQv::Class().event(args[0], args[1]);
        }
        return {};
    });
    Define(kConsent, kCheckConsentStatus, [this](const BridgeArgs&) -> Value {
        // Schedules the answer from the time of the last Pump: at 10 s with the default delay of
        // 1, it comes with the first Pump at 11 s or later. Checking again before then moves the
        // due time.
        if (settings_.consentLocation != ConsentLocation::NeverAnswers)
            consentAnswerAt_ = now_ + settings_.consentAnswerDelay;
        return {};
    });
    Define(kConsent, kSetConsentStatusP, [this](const BridgeArgs&) -> Value {
        SetNonPersonalized(false);
        return {};
    });
    Define(kConsent, kSetConsentStatusNonP, [this](const BridgeArgs&) -> Value {
        SetNonPersonalized(true);
        return {};
    });
    Define(kConsent, kConsentUpdated, [this](const BridgeArgs&) -> Value { return consentUpdated_; });
    Define(kConsent, kIsLocationInEea, [this](const BridgeArgs&) -> Value { return locationInEea_; });
    Define(kConsent, kIsShowNonPersonalizedAdRequests, [this](const BridgeArgs&) -> Value { return nonPersonalized_; });
    classes_.insert(std::string(kPlayerClass));
    // Runs last and assigns the flag directly, so starting up does not write the file again.
    RestoreConsent();
}

AndroidSide* AndroidSide::Current() {
    Phone* phone = Phone::Current();
    return phone ? &phone->android() : nullptr;
}

Activity* CurrentActivity() {
    AndroidSide* side = AndroidSide::Current();
    return side ? &side->currentActivity() : nullptr;
}

void AndroidSide::Define(std::string_view className, std::string_view member, Handler handler) {
    classes_.insert(std::string(className));
    members_[Key(className, member)] = std::move(handler);
}

// Logs before throwing, so a failed call still appears in calls(). The name is matched against
// throwOn without its arguments.
void AndroidSide::Called(const std::string& name, const std::string& arguments) {
    calls_.push_back(name + "(" + arguments + ")");
    engine::EngineLog::Info("Android: " + calls_.back());
    if (settings_.throwOn.contains(name)) throw BridgeException("java.lang.RuntimeException: " + name + " failed");
}

AndroidSide::Value AndroidSide::Dispatch(std::string_view className, std::string_view member, const BridgeArgs& args,
                                         const std::string& shown) {
    std::string key = Key(className, member);
    calls_.push_back(shown);
    engine::EngineLog::Info("Android: " + shown);
    // A requested failure is tested before the lookups, so it wins even for a class or member that
    // is not defined.
    if (settings_.throwOn.contains(key)) throw BridgeException("java.lang.RuntimeException: " + key + " failed");
    if (!classes_.contains(className))
        throw BridgeException("java.lang.ClassNotFoundException: " + std::string(className));
    auto found = members_.find(key);
    if (found == members_.end()) throw BridgeException("java.lang.NoSuchMethodError: " + key);
    return found->second(args);
}

AndroidSide::Value AndroidSide::CallStatic(std::string_view className, std::string_view method,
                                           const BridgeArgs& args) {
    return Dispatch(className, method, args, Key(className, method) + "(" + Joined(args) + ")");
}

AndroidSide::Value AndroidSide::GetStatic(std::string_view className, std::string_view field) {
    return Dispatch(className, field, {}, Key(className, field));
}

void AndroidSide::Construct(std::string_view className) {
    std::string shown = "new " + std::string(className) + "()";
    calls_.push_back(shown);
    engine::EngineLog::Info("Android: " + shown);
    if (!classes_.contains(className))
        throw BridgeException("java.lang.ClassNotFoundException: " + std::string(className));
}

// Instances hold no state here, so their methods run the same handlers as static ones and look the
// same in the log.
void AndroidSide::CallInstance(std::string_view className, std::string_view method, const BridgeArgs& args) {
    CallStatic(className, method, args);
}

Activity& AndroidSide::currentActivity() {
    // Each access counts as a call of its own, so it adds a log entry and can be made to throw.
    Called(Key(android::kPlayerClass, android::kCurrentActivity));
    return activity_;
}

void AndroidSide::Reply(std::string_view method) {
    auto found = settings_.replies.find(std::string(method));
    if (found == settings_.replies.end()) return;
    for (const std::string& message : found->second) {
        messages_.Send(settings_.receiverObject, std::string(android::kReceiveFromAndroid), message);
    }
}

void AndroidSide::Pump(double now) {
    now_ = now;
    // Clearing the due time makes the answer arrive once per check. The location is taken from the
    // settings now, not from when the check was made.
    if (consentAnswerAt_ && now >= *consentAnswerAt_) {
        consentAnswerAt_.reset();
        consentUpdated_ = true;
        locationInEea_ = settings_.consentLocation == ConsentLocation::InEea;
    }
}

void AndroidSide::SetNonPersonalized(bool nonPersonalized) {
    // Memory changes first, so a failed write costs only the answer's survival to the next start.
    // An empty path means nothing is stored.
    nonPersonalized_ = nonPersonalized;
    if (consentFile_.empty()) return;
    // Written to a side file and then renamed, so a failed write leaves the previously kept answer
    // intact.
    std::filesystem::path temporary = consentFile_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{std::string(android::kIsShowNonPersonalizedAdRequests), nonPersonalized}}.dump() << '\n';
        // Also catches a file that could not be opened, since the stream is then already in a
        // failed state. Leaving the block closes the file before the rename.
        if (!out.flush()) {
            engine::EngineLog::Error("The consent answer could not be kept in " + consentFile_.string());
            return;
        }
    }
    std::error_code error;
    // The error_code form reports failure without throwing into the game's call.
    std::filesystem::rename(temporary, consentFile_, error);
    if (error) engine::EngineLog::Error("The consent answer could not be kept in " + consentFile_.string());
}

void AndroidSide::RestoreConsent() {
    if (consentFile_.empty() || !std::filesystem::exists(consentFile_)) return;
    std::ifstream in(consentFile_);
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so ends in the warning below.
    nlohmann::json kept = nlohmann::json::parse(in, nullptr, false);
    auto found = kept.is_object() ? kept.find(std::string(android::kIsShowNonPersonalizedAdRequests)) : kept.end();
    if (!kept.is_object() || found == kept.end() || !found->is_boolean()) {
        engine::EngineLog::Warning("The kept consent answer in " + consentFile_.string() +
                                   " cannot be read; none is used");
        return;
    }
    // Only this flag is restored; consentUpdated_ and locationInEea_ start as false until a new
    // check is answered.
    nonPersonalized_ = found->get<bool>();
}

} // namespace host
