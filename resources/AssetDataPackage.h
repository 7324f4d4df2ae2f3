#pragma once
// One index file's content: a package key, its bundles and its entries by lower-cased name.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/AssetData.h"

namespace QX {

class AssetDataPackage {
public:
    // What an index file holds.
    struct SerializeData {
        std::string m_Key;
        std::vector<ABUnit> m_ABUnitArray;
        std::vector<AssetData> m_AssetDataArray;
        std::int64_t m_BuildTime = 0;
    };

    AssetDataPackage() = default;
    AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime);

    const std::string& key() const { return m_Key; }
    std::int64_t buildTime() const { return m_BuildTime; }
    const std::string& exportPath() const { return m_ExportPath; }

    const AssetData* GetAssetData(std::string_view name) const;
    const ABUnit* GetABUnit(std::string_view name) const;
    ABUnit* GetABUnit(std::string_view name) {
        return const_cast<ABUnit*>(static_cast<const AssetDataPackage&>(*this).GetABUnit(name));
    }
    bool GetAssetBundleName(std::string_view assetName, std::int32_t index, std::string& result) const;
    bool GetAssetBundlePath(std::string_view assetName, std::string& path) const;
    bool GetAssetBundleDepends(std::string_view name, std::vector<std::string>& depends) const;
    std::int32_t GetAssetBundleIndex(std::string_view name) const;
    const std::vector<ABUnit>& GetAllABUnit() const { return m_ABUnitArray; }

    // The bundle's position; a new bundle is also entered under its own name as type 0.
    std::int32_t AddAssetBundleName(std::string_view name, std::vector<std::string> depends, std::string md5,
                                    std::int32_t fileSize, std::int64_t buildTime);
    // False when the name is already taken (the first entry stays).
    bool AddAssetData(const AssetData& data);

    // Replaces the content; entries go through AddAssetData.
    void SetSerizlizeData(const SerializeData& data, std::string folderPath);
    // Bundles in list order, entries in the order they were entered.
    SerializeData GetSerializeData() const;

    // False, with an error line, when the file cannot be read or holds something else.
    bool LoadFromFile(const std::string& path);
    // Writes outFolder + exportPath + "/" + the index file name.
    bool Save(const std::string& outFolder) const;
    void Reset();
    std::string Dump() const;

private:
    std::string m_Key;
    std::int64_t m_BuildTime = 0;
    std::string m_ExportPath;
    std::string m_FolderPath;
    std::vector<ABUnit> m_ABUnitArray;
    std::vector<AssetData> m_AssetDataList;
    std::unordered_map<std::string, std::size_t> m_AssetDataMap;
};

// ASCII lower case, as index keys are compared.
std::string LowerAscii(std::string_view text);

} // namespace QX
