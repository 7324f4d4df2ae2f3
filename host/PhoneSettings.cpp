/*
 * Turns the settings file into a PhoneSettings by starting from the defaults and overwriting what
 * the JSON supplies. Read parses the root and passes the ads and android objects to a helper each.
 * The helpers add what they reject to one shared problems text, which becomes a single warning at
 * the end.
 */
#include "host/PhoneSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/types/JsonFields.h"

namespace host {
namespace {

using nlohmann::json;

void ReadAds(const json& ads, const engine::JsonFields& fields, AdsSettings& settings, std::string& problems) {
    // Has to come before the units: each unit's policy is derived from defaultPolicy as it stands
    // at that moment, so in the other order the units would miss the file's own default.
    if (auto found = ads.find("default"); found != ads.end())
        settings.defaultPolicy = settings.defaultPolicy.With(*found, problems);
    if (auto found = ads.find("units"); found != ads.end() && found->is_object()) {
        for (const auto& [unit, policy] : found->items())
            settings.units[unit] = settings.defaultPolicy.With(policy, problems);
    }
    settings.pauseAroundFullScreen = fields.Get(ads, "pauseAroundFullScreen", settings.pauseAroundFullScreen);
}

// Adds to whatever the set already holds. A value that is no list adds nothing and is noted as a
// problem, while an entry that is not a string is skipped without a note: ["a", 3] adds just "a".
template <class Set>
void ReadTexts(const json& list, Set& out, std::string& problems, const char* what) {
    if (!list.is_array()) {
        problems += std::string(" \"") + what + "\" is not a list";
        return;
    }
    for (const json& item : list) {
        if (item.is_string()) out.insert(item.get<std::string>());
    }
}

void ReadAndroid(const json& android, const engine::JsonFields& fields, AndroidSettings& settings,
                 std::string& problems) {
    // Pairs each key with a pointer to the member it sets, so one loop serves the three flags; the
    // current value is passed along as the fallback.
    for (auto [key, flag] : {std::pair{"hasRewardAds", &AndroidSettings::hasRewardAds},
                             std::pair{"hasInterstitialAds", &AndroidSettings::hasInterstitialAds},
                             std::pair{"isNativeReady", &AndroidSettings::isNativeReady}}) {
        settings.*flag = fields.Get(android, key, settings.*flag);
    }
    if (auto found = android.find("ids"); found != android.end() && found->is_object()) {
        for (const auto& [name, value] : found->items()) {
            if (value.is_string()) settings.adsIds[name] = value.get<std::string>();
        }
    }
    if (auto found = android.find("replies"); found != android.end() && found->is_object()) {
        for (const auto& [method, messages] : found->items()) {
            // The entry is made even when no text follows, so "m": [] leaves m present with an
            // empty list. A bare string works like a list of one, because nlohmann iterates a
            // primitive value as a single element.
            std::vector<std::string>& list = settings.replies[method];
            for (const json& message : messages) {
                if (message.is_string()) list.push_back(message.get<std::string>());
            }
        }
    }
    if (auto found = android.find("installed"); found != android.end())
        ReadTexts(*found, settings.installedPackages, problems, "installed");
    if (auto found = android.find("throw"); found != android.end())
        ReadTexts(*found, settings.throwOn, problems, "throw");
    settings.receiverObject = fields.Get(android, "receiver", settings.receiverObject);
    if (auto consent = android.find("consent"); consent != android.end() && consent->is_object()) {
        const engine::JsonFields consentFields = fields.In("consent");
        std::string location = consentFields.Get(*consent, "location", "NotInEea");
        // Any other text ends in the last branch, so "Mars" gives NotInEea and is then added to
        // the problems below. A missing key is read as "NotInEea" and adds no problem.
        settings.consentLocation = location == "InEea"          ? ConsentLocation::InEea
                                   : location == "NeverAnswers" ? ConsentLocation::NeverAnswers
                                                                : ConsentLocation::NotInEea;
        if (location != "InEea" && location != "NeverAnswers" && location != "NotInEea")
            problems += " consent location " + location;
        settings.consentAnswerDelay = consentFields.Get(*consent, "answerDelay", settings.consentAnswerDelay);
    }
}

} // namespace

PhoneSettings PhoneSettings::Read(const std::filesystem::path& file) {
    PhoneSettings settings;
    if (!std::filesystem::exists(file)) return settings;
    std::ifstream in(file);
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object. A syntax error, an empty file and a root such as [1] thus all take the error path
    // below.
    json root = json::parse(in, nullptr, false);
    if (!root.is_object()) {
        engine::EngineLog::Error("The phone settings " + file.string() +
                                 " are not a JSON object; the defaults are used");
        return settings;
    }
    std::string problems;
    const engine::JsonFields fields("The phone settings " + file.string());
    settings.editor = fields.Get(root, "editor", settings.editor);
    if (auto found = root.find("ads"); found != root.end() && found->is_object())
        ReadAds(*found, fields.In("ads"), settings.ads, problems);
    if (auto found = root.find("android"); found != root.end() && found->is_object())
        ReadAndroid(*found, fields.In("android"), settings.android, problems);
    if (!problems.empty())
        engine::EngineLog::Warning("The phone settings " + file.string() +
                                   " have values left at their defaults:" + problems);
    engine::EngineLog::Info("Phone settings read from " + file.string());
    return settings;
}

} // namespace host
