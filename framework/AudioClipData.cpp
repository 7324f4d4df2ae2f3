/*
 * Serves clips from an ordered list by index, at random or through a name map that Find builds on
 * demand. The list carries the order and the map only speeds up names, so sorting leaves the map
 * alone.
 */
#include "framework/AudioClipData.h"

#include <algorithm>
#include <stdexcept>

#include "framework/NumberParse.h"
#include "framework/RandomHelper.h"

namespace QX {

AudioClipData::Clip AudioClipData::GetRandomClip() const {
    return m_AudioClips.at(
        static_cast<std::size_t>(RandomHelper::Range(0, static_cast<std::int32_t>(m_AudioClips.size()))));
}

AudioClipData::Clip AudioClipData::GetAudioClip(std::int32_t index) const {
    if (index < 0) throw std::out_of_range("AudioClipData index " + std::to_string(index));
    return m_AudioClips.at(static_cast<std::size_t>(index));
}

void AudioClipData::AddAudioClip(Clip clip) {
    if (!clip) return;
    if (!m_AudioMap) {
        m_AudioMap.emplace();
        m_AudioClips.clear();
    }
    if (!m_AudioMap->emplace(clip->name(), clip).second) return;
    m_AudioClips.push_back(std::move(clip));
}

void AudioClipData::ClearAllData() {
    if (m_AudioMap) m_AudioMap->clear();
    m_AudioClips.clear();
}

void AudioClipData::BuildMap() {
    m_AudioMap.emplace();
    // Walks backwards so that the first of several clips with the same name is written last and
    // wins.
    for (auto clip = m_AudioClips.rbegin(); clip != m_AudioClips.rend(); ++clip)
        if (*clip) (*m_AudioMap)[(*clip)->name()] = *clip;
}

AudioClipData::Clip AudioClipData::Find(std::string_view clipName) {
    if (clipName.empty()) return nullptr;
    // Built once: later direct changes to the public list stay unseen here until BuildMap runs
    // again.
    if (!m_AudioMap) BuildMap();
    auto found = m_AudioMap->find(std::string(clipName));
    return found == m_AudioMap->end() ? nullptr : found->second;
}

void AudioClipData::SortAsFileName() {
    std::stable_sort(m_AudioClips.begin(), m_AudioClips.end(),
                     [](const Clip& a, const Clip& b) { return AudioClipComparor(a, b) < 0; });
}

std::int32_t AudioClipData::AudioClipComparor(const Clip& a, const Clip& b) {
    // A null clip counts as an empty name and so has no number.
    const std::int32_t first = GetNumFromFileName(a ? a->name() : std::string());
    const std::int32_t second = GetNumFromFileName(b ? b->name() : std::string());
    if (first < 0 || second < 0) return 0;
    // Both numbers are zero or more here, so the difference cannot overflow. For step_2 and
    // step_10 it is -8, which puts step_2 first where text order would not.
    return first - second;
}

std::int32_t AudioClipData::GetNumFromFileName(std::string_view fileName) {
    const auto underscore = fileName.rfind('_');
    if (underscore == std::string_view::npos) return -1;
    const std::optional<std::int32_t> number = TryParseInt32(fileName.substr(underscore + 1));
    if (!number) throw std::invalid_argument("Not a number after the last '_' of " + std::string(fileName));
    return *number;
}

} // namespace QX
