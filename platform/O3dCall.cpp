/*
 * Builds the store addresses, the share text and the Java calls with which the game reaches
 * Android. Store pages share one path: a package id or developer name is filled into a form from
 * Links, and OpenStoreUri gives the result to the store app or the URL opener. Calls that bring up
 * another screen clear the resume-ad flag first, whereas submitScore and unlockAchievement leave
 * it alone.
 */
#include "platform/O3dCall.h"

#include <cctype>
#include <optional>
#include <regex>

#include "engine/assets/Resources.h"
#include "engine/platform/UrlOpener.h"
#include "engine/types/JsonFields.h"
#include "framework/Log.h"
#include "host/AndroidBridge.h"
#include "host/AndroidNames.h"
#include "host/AndroidSide.h"
#include "platform/AdsManager.h"
#include "platform/GameQv.h"

namespace {

constexpr const char* kGamesClass = "qv.qvsdk.PlayGameManager";

// Letters, digits and - . _ ~ stay as they are, and other bytes become % and two hex digits: "A&B
// c" gives "A%26B%20c". A multibyte character yields one escape per byte.
std::string PercentEncoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps isalnum defined and the table index within 0 to 15. For '&', 0x26,
    // the shift gives 2 and the mask gives 6.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace

const O3dCall::StoreLinks& O3dCall::Links() {
    // The lambda runs once, at the first use, so the settings are not read again in this process.
    // Each read passes the built-in form as its fallback.
    static const StoreLinks links = [] {
        // The store's web pages: the store app opens them as well as a desktop browser does.
        StoreLinks read{"https://play.google.com/store/apps/details?id={0}",
                        "https://play.google.com/store/search?q=pub:{0}&c=apps",
                        "https://play.google.com/store/apps/details?id={0}"};
        std::optional<nlohmann::json> json = engine::Resources::LoadJson("Resources/Config/StoreConfig");
        if (json) {
            const engine::JsonFields fields("The store settings Resources/Config/StoreConfig");
            read.appDetails = fields.Get(*json, "m_AppDetailsUri", read.appDetails);
            read.developerSearch = fields.Get(*json, "m_DeveloperSearchUri", read.developerSearch);
            read.appWebAddress = fields.Get(*json, "m_AppWebAddress", read.appWebAddress);
        }
        return read;
    }();
    return links;
}

// Replaces each "{0}" and returns a form without one unchanged. The search resumes behind the
// inserted text, so the value is never scanned; with "id={0}" and "com.example.app" the result is
// "id=com.example.app".
std::string O3dCall::Fill(const std::string& form, std::string_view value) {
    std::string filled = form;
    std::string encoded = PercentEncoded(value);
    for (std::size_t at = filled.find("{0}"); at != std::string::npos; at = filled.find("{0}", at + encoded.size())) {
        filled.replace(at, 3, encoded);
    }
    return filled;
}

// Needs at least two parts joined by dots, each starting with a letter: "com.example.app" passes,
// "com.1app" and "test" do not. As "test" is the start value of GameQv::packageName, RateGame
// opens no page until SetPackage has supplied a real id.
bool O3dCall::IsPackageName(std::string_view name) {
    static const std::regex pattern("^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$");
    return std::regex_match(name.begin(), name.end(), pattern);
}

void O3dCall::RateGame() {
    AdsManager::SetResumeAd(false);
    OpenGooglePlay(GameQv::packageName);
}

void O3dCall::OpenDownload(const std::string& pName) {
    AdsManager::SetResumeAd(false);
    OpenGooglePlay(pName);
}

void O3dCall::OpenGooglePlay(const std::string& pName) {
    if (!IsPackageName(pName)) {
        QX::Log::w("Not a package id, no store page opened: " + pName);
        return;
    }
    OpenStoreUri(Fill(Links().appDetails, pName));
}

void O3dCall::OpenStoreUri(const std::string& uri) {
    if (ChecakPacakge(kStorePackage)) {
        host::Intent intent;
        intent.action = host::android::kActionView;
        // Naming the package sends the intent straight to the store app instead of to whichever
        // app handles such links.
        intent.package = kStorePackage;
        intent.data = uri;
        if (host::Activity* activity = host::CurrentActivity()) activity->startActivity(intent);
        return;
    }
    engine::UrlOpener::Open(uri);
}

// A missing activity and a throwing check both count as not installed, which sends OpenStoreUri to
// the URL opener.
bool O3dCall::ChecakPacakge(const std::string& pName) {
    try {
        host::Activity* activity = host::CurrentActivity();
        return activity && activity->HasLaunchIntentForPackage(pName);
    } catch (const std::exception& error) {
        QX::Log::i(std::string("exception") + error.what());
        return false;
    }
}

void O3dCall::ShareOther() {
    AdsManager::SetResumeAd(false);
    host::Intent share;
    share.action = host::android::kActionSend;
    share.type = "text/plain";
    share.extras.emplace_back(host::android::kExtraSubject, "Brisk Nomad Tale Dust");
    share.extras.emplace_back(host::android::kExtraText, "Brisk Nomad Tale Dust Great Game. Download Url " +
                                                             Fill(Links().appWebAddress, GameQv::packageName));
    share.flags = host::android::kFlagActivityNewTask;
    // The chooser wraps the share intent, so the system lists the apps that accept plain text
    // under this title.
    host::Intent chooser = host::Intent::CreateChooser(std::move(share), "Share Games");
    if (host::Activity* activity = host::CurrentActivity()) activity->startActivity(chooser);
}

void O3dCall::ShowMoreGames() {
    AdsManager::SetResumeAd(false);
    // The name is read from the Java side at each call, and Fill encodes it, so spaces in it do
    // not break the address.
    std::string developer = host::AndroidJavaClass("qv.qvsdk.ads.AdsId").GetStaticString("developer");
    OpenStoreUri(Fill(Links().developerSearch, developer));
}

void O3dCall::submitScore(const std::string& lbItem, int score) {
    // The score crosses as decimal text, 1200 as "1200", beside lbItem.
    host::AndroidJavaClass(kGamesClass).CallStatic("submitScore", {lbItem, std::to_string(score)});
}

void O3dCall::ShowLeaderboardsRequested() {
    AdsManager::SetResumeAd(false);
    host::AndroidJavaClass(kGamesClass).CallStatic("showLeaderboard");
}

void O3dCall::unlockAchievement(const std::string& amItem) {
    host::AndroidJavaClass(kGamesClass).CallStatic("unlockAchievement", {amItem});
}

void O3dCall::ShowAchievementsRequested() {
    AdsManager::SetResumeAd(false);
    host::AndroidJavaClass(kGamesClass).CallStatic("showAchievements");
}
