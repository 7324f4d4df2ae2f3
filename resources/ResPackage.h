#pragma once
// One updatable package: its name (which may hold "/") and the folder of its bundles below
// the persistent "Res/" folder and below the server prefix. Paths are plain concatenations.
#include <optional>
#include <string>
#include <vector>

namespace QX {

class ResPackage {
public:
    ResPackage(std::string packageName, std::string relativePath);

    const std::string& packageName() const { return m_PackageName; }
    // "<relative path><package>/asset_bindle_config.bin"
    std::string configFile() const;
    // The package name with "/" as "_", and ".zip".
    const std::string& zipFileName();
    std::string zipUrl();
    // The relative path and the package name up to and including its last "/".
    std::string relativeLocalParentFolder() const;
    std::string relativeLocalPackageFolder() const { return m_RelativePath + m_PackageName; }
    std::string GetABLocalRelativePath(const std::string& name) const { return m_RelativePath + name; }
    static std::string GetAssetUrl(const std::string& path);

    // Bundles never to update.
    const std::optional<std::vector<std::string>>& updateBlackList() const { return m_UpdateBlackList; }
    void set_updateBlackList(std::optional<std::vector<std::string>> list) { m_UpdateBlackList = std::move(list); }

private:
    std::string m_PackageName;
    std::string m_RelativePath;
    std::string m_ZipFileName;
    std::optional<std::vector<std::string>> m_UpdateBlackList;
};

} // namespace QX
