#pragma once
// A named list of sound clips kept as one settings asset, with a lookup by clip name built
// when first needed (it is not part of what is stored).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace QX {

class AudioClipData {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // A clip at a random index; throws std::out_of_range on an empty list (test isEmpty first).
    Clip GetRandomClip() const;
    // Throws std::out_of_range past the list.
    Clip GetAudioClip(std::int32_t index) const;
    const std::vector<Clip>& audioClipList() const { return m_AudioClips; }
    bool isEmpty() const { return m_AudioClips.empty(); }

    // Ignores a null clip and a name already listed.
    void AddAudioClip(Clip clip);
    void ClearAllData();
    void BuildMap();
    // None for an unknown name.
    Clip Find(std::string_view clipName);
    // Orders the list by the number after the last '_' of each clip's name.
    void SortAsFileName();
    // 0 when either name has no number; else the difference of the two numbers.
    static std::int32_t AudioClipComparor(const Clip& a, const Clip& b);
    // -1 when the name has no '_'; else the decimal integer after the last one. Throws
    // std::invalid_argument when that text is not an integer.
    static std::int32_t GetNumFromFileName(std::string_view fileName);

    std::vector<Clip> m_AudioClips;

private:
    std::optional<std::unordered_map<std::string, Clip>> m_AudioMap;
};

} // namespace QX
