/*
 * Lays the members of a JSON object over an existing policy and works out the countdown length.
 * With changes a copy, so the policy it is called on can serve as the base for several others.
 * Each member is checked on its own: one that does not fit is added to the problem text and leaves
 * the inherited value standing, while the rest still apply.
 */
#include "host/AdPolicy.h"

#include <string>

#include <nlohmann/json.hpp>

namespace host {
namespace {

// Matches the string exactly, including case, against the listed names. On failure `out` is left
// untouched, which is what keeps the inherited choice.
template <class Enum>
bool ReadChoice(const nlohmann::json& value, std::initializer_list<std::pair<const char*, Enum>> choices, Enum& out) {
    if (!value.is_string()) return false;
    for (const auto& [name, choice] : choices) {
        if (value.get<std::string>() == name) {
            out = choice;
            return true;
        }
    }
    return false;
}

} // namespace

double AdPolicy::WatchSecondsFor(bool rewarded) const {
    // Zero counts as a set value and allows closing at once; only a negative one selects the
    // defaults.
    if (watchSeconds >= 0) return watchSeconds;
    return rewarded ? 5 : 3;
}

AdPolicy AdPolicy::With(const nlohmann::json& members, std::string& problems) const {
    AdPolicy policy = *this;
    if (!members.is_object()) {
        problems += " (a policy is not an object)";
        return policy;
    }
    for (const auto& [key, value] : members.items()) {
        bool ok = true;
        if (key == "fill") {
            ok = ReadChoice(value,
                            {{"fill", FillMode::Fill}, {"nofill", FillMode::NoFill}, {"never", FillMode::NeverAnswers}},
                            policy.fill);
        } else if (key == "reward") {
            ok = ReadChoice(value,
                            {{"beforeClose", RewardMode::BeforeClose},
                             {"onClose", RewardMode::OnClose},
                             {"never", RewardMode::Never}},
                            policy.reward);
        } else if (key == "noFillMessage" || key == "showFailMessage") {
            ok = value.is_string();
            if (ok) (key == "noFillMessage" ? policy.noFillMessage : policy.showFailMessage) = value.get<std::string>();
        } else if (key == "failFirst") {
            // Takes whole numbers only: 2 fits, while 2.5 and -1 are reported.
            ok = value.is_number_integer() && value.get<int>() >= 0;
            if (ok) policy.failFirst = value.get<int>();
        } else {
            // The key selects the field to write. At most one of the two pointers is set, and an
            // unknown key leaves both null, so it fails the check below and is reported like an
            // unfitting value.
            double* number = key == "loadDelay"        ? &policy.loadDelay
                             : key == "openDelay"      ? &policy.openDelay
                             : key == "watchSeconds"   ? &policy.watchSeconds
                             : key == "closeAfter"     ? &policy.closeAfter
                             : key == "expireAfter"    ? &policy.expireAfter
                             : key == "refreshSeconds" ? &policy.refreshSeconds
                             : key == "awaySeconds"    ? &policy.awaySeconds
                                                       : nullptr;
            bool* flag = key == "failToShow"      ? &policy.failToShow
                         : key == "spendUnopened" ? &policy.spendUnopened
                         : key == "clickThrough"  ? &policy.clickThrough
                         : key == "leaveApp"      ? &policy.leaveApp
                                                  : nullptr;
            ok = (number && value.is_number()) || (flag && value.is_boolean());
            if (ok && number) *number = value.get<double>();
            if (ok && flag) *flag = value.get<bool>();
            // The countdown counts whole seconds in an int.
            if (ok && number == &policy.watchSeconds && policy.watchSeconds > kLongestWatchSeconds) {
                problems += " \"watchSeconds\": " + value.dump() + " bounded to " +
                            std::to_string(static_cast<int>(kLongestWatchSeconds));
                policy.watchSeconds = kLongestWatchSeconds;
            }
        }
        if (!ok) problems += " \"" + key + "\": " + value.dump();
    }
    // These two delays have no meaning for negative values and are raised to 0 without a note. The
    // other times keep theirs, since there a negative value switches something off or picks a
    // default.
    if (policy.loadDelay < 0) policy.loadDelay = 0;
    if (policy.awaySeconds < 0) policy.awaySeconds = 0;
    return policy;
}

} // namespace host
