#pragma once
// Replaces tagged keys such as "<name>" in texts by what a registered process returns. A key
// is a match of the pattern "<([^<]*)>": a '<', then everything up to the last '>' before
// the next '<'.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace QX {

class RegexHelper {
public:
    using KeyProcess = std::function<std::string()>;

    // The first process of a key stays; a second one is refused with a warning.
    void RegisterKeyProcess(const std::string& key, KeyProcess process);
    void UnRegisterKeyProcess(const std::string& key);
    void RemoveAllKeyProcess();

    // Every match of "<...>" (brackets included) that is a registered key is replaced,
    // everywhere in the text, by its process's result; unknown keys stay as they are.
    std::string ProcessString(std::string_view rawValue) const;

private:
    const KeyProcess* Key2Value(const std::string& key) const;

    std::unordered_map<std::string, KeyProcess> m_KeyProcesses;
};

} // namespace QX
