#pragma once
// The asset-bundle index: every package read (in reading order) and the packages of the chosen
// language. Answers which names are assets, bundles or scenes and where they live.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TSingleton.h"
#include "resources/AssetDataPackage.h"

namespace QX {

class AssetDataTable : public TSingleton<AssetDataTable> {
public:
    using PackagePtr = std::shared_ptr<AssetDataPackage>;

    void LoadPackageFromFile(const std::string& path);
    void Reset();
    void SwitchLanguage(std::string_view key);

    // The active lookups: the package read first wins.
    const AssetData* GetAssetData(std::string_view name) const;
    const std::string* GetAssetBundleName(std::string_view assetName, std::int32_t index) const;
    const std::vector<std::string>* GetAllDependenciesByUrl(std::string_view url) const;
    std::string GetAssetBundlePath(std::string_view assetName) const;

    // Over every package read: the package read last wins.
    const AssetDataPackage* GetAssetDataPackage(std::string_view key) const;
    const ABUnit* GetABUnit(std::string_view name) const;
    // For the updater, which rewrites the version of a bundle it fetched.
    ABUnit* GetABUnit(std::string_view name) {
        return const_cast<ABUnit*>(static_cast<const AssetDataTable&>(*this).GetABUnit(name));
    }
    // The bundles of every package, the last package's first.
    std::vector<ABUnit> GetAllABUnit() const;
    const std::vector<PackagePtr>& allAssetDataPackages() const { return m_AllAssetDataPackages; }

    // Builder operations. The bundle's position in its package, or -1 for an empty name or key.
    std::int32_t AddAssetBundleName(std::string_view name, std::vector<std::string> depends, std::string md5,
                                    std::int32_t fileSize, std::int64_t buildTime,
                                    AssetDataPackage** package = nullptr);
    void AddAssetData(std::string_view key, const AssetData& data);
    static std::string GetPackageKeyFromABName(std::string_view name);
    // The key and export path of a bundle name, following the special-folder rule.
    static std::pair<std::string, std::string> SpecialFolderProcess(std::string_view name);
    void Save(const std::string& outFolder) const;
    void Dump() const;

    // Now in 100-nanosecond ticks since 0001-01-01, the index's build time stamps.
    static std::int64_t NowTicks();

private:
    AssetDataPackage* FindPackage(std::string_view key) const;

    std::vector<PackagePtr> m_AllAssetDataPackages;
    std::vector<PackagePtr> m_ActiveAssetDataPackages;
};

class ABUnitHelper {
public:
    // The bundles of `newData` newer than in `oldData`: same name, other md5 and an older build
    // time there; bundles `oldData` lacks only when `addNew`.
    static std::vector<ABUnit> CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData,
                                                 bool addNew);
};

} // namespace QX
