/*
 * Collects the bracketed keys of a text, looks each one up in the table of registered processes
 * and writes the results into a copy. The keys come from the raw text before any replacement, so a
 * tag returned by a process does not start a lookup of its own.
 */
#include "framework/RegexHelper.h"

#include <vector>

#include "framework/Log.h"

namespace QX {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a result that contains its own key cannot
    // loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The matches of "<([^<]*)>", leftmost first, brackets included.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    std::size_t open = text.find('<');
    while (open != std::string::npos) {
        std::size_t nextOpen = text.find('<', open + 1);
        std::size_t runEnd = nextOpen == std::string::npos ? text.size() : nextOpen;
        // Looks backwards from the next '<', so the last '>' wins: "<a>b>" is one key. In "<a<b>"
        // the first '<' has no '>' before the second, so the scan moves on and finds "<b>".
        std::size_t close = text.rfind('>', runEnd - 1);
        if (close != std::string::npos && close > open) {
            keys.push_back(text.substr(open, close - open + 1));
            open = text.find('<', close + 1);
        } else {
            open = nextOpen;
        }
    }
    return keys;
}

} // namespace

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
    if (!m_KeyProcesses.emplace(key, std::move(process)).second) Log::w("Already Register Key Process:" + key);
}

void RegexHelper::UnRegisterKeyProcess(const std::string& key) { m_KeyProcesses.erase(key); }

void RegexHelper::RemoveAllKeyProcess() { m_KeyProcesses.clear(); }

const RegexHelper::KeyProcess* RegexHelper::Key2Value(const std::string& key) const {
    auto found = m_KeyProcesses.find(key);
    return found == m_KeyProcesses.end() ? nullptr : &found->second;
}

std::string RegexHelper::ProcessString(std::string_view rawValue) const {
    std::string raw(rawValue);
    std::string result = raw;
    for (const std::string& key : Keys(raw)) {
        // A key that occurs twice is also listed twice, so its process runs for each occurrence,
        // although the first pass already replaces them all.
        if (const KeyProcess* process = Key2Value(key)) ReplaceAll(result, key, (*process)());
    }
    return result;
}

} // namespace QX
