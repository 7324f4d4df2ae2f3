#pragma once
// How the stand-in ads SDK answers for one ad unit: whether a load fills and after how long,
// how a shown ad opens, rewards and closes, and whether a loaded ad expires unseen.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace host {

enum class FillMode { Fill, NoFill, NeverAnswers };
enum class RewardMode { BeforeClose, OnClose, Never };

struct AdPolicy {
    FillMode fill = FillMode::Fill;
    std::string noFillMessage = "No fill";
    double loadDelay = 1;       // seconds of real time until the load answers
    int failFirst = 0;          // the first n loads of the unit fail, later ones follow `fill`
    double openDelay = 0.2;     // seconds from the show to the opening; negative: never opens
    bool failToShow = false;    // a rewarded ad fails to show; an interstitial never opens
    bool spendUnopened = false; // an interstitial that never opened is spent (no longer loaded)
    std::string showFailMessage = "The ad could not be shown";
    RewardMode reward = RewardMode::BeforeClose;
    double watchSeconds = -1; // countdown before the close button; negative: 5 rewarded, 3 otherwise
    static constexpr double kLongestWatchSeconds = 24 * 60 * 60;
    double closeAfter = -1;     // seconds from the opening to an automatic close; negative: the player closes
    double expireAfter = -1;    // seconds a loaded ad stays loaded; negative: until shown
    double refreshSeconds = -1; // a loaded banner loads again after this long, and on; negative: never
    bool clickThrough = true;   // a tap on the ad (a banner, a full-screen ad's picture) opens the advertiser
    bool leaveApp = false;      // the advertiser's page leaves the app (for `awaySeconds`)
    double awaySeconds = 3;     // how long the player stays on the advertiser's page

    double WatchSecondsFor(bool rewarded) const;
    // The policy with the members the JSON object gives replaced; unknown members and
    // unfitting values are named in `problems` and skipped.
    AdPolicy With(const nlohmann::json& members, std::string& problems) const;
};

} // namespace host
