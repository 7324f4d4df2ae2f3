#pragma once
// The records of the asset-bundle index: a bundle (ABUnit) and a named entry (AssetData).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QX {

// The kinds of resources; the index holds the first three.
enum class eResType : std::int16_t {
    kAssetBundle = 0,
    kABAsset = 1,
    kABScene = 2,
    kInternal = 3,
    kNetImageRes = 4,
    kHotUpdateRes = 5
};

struct ABUnit {
    std::string abName;
    // None when the bundle depends on nothing.
    std::optional<std::vector<std::string>> abDepends;
    std::string md5;
    std::int64_t buildTime = 0;
    std::int32_t fileSize = 0;

    ABUnit() = default;
    // An empty dependency list is kept as none.
    ABUnit(std::string name, std::vector<std::string> depends, std::string md5Text, std::int64_t time,
           std::int32_t size);

    // "ABName:<name><md5>-<time>-<size>B" and " #:<dependency>" for each dependency.
    std::string ToString() const;
};

struct AssetData {
    std::string m_AssetName;
    std::int32_t m_AbIndex = 0;
    std::int16_t m_AssetType = 0;
};

} // namespace QX
