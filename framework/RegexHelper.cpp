#include "framework/RegexHelper.h"

#include "framework/Log.h"

namespace QX {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

RegexHelper::RegexHelper() : m_Pattern("<([^<]*)>") {}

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
    for (std::sregex_iterator match(raw.begin(), raw.end(), m_Pattern), end; match != end; ++match) {
        std::string key = match->str();
        if (const KeyProcess* process = Key2Value(key)) ReplaceAll(result, key, (*process)());
    }
    return result;
}

} // namespace QX
