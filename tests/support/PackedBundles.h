#pragma once
// Bundles packed from a test's own folder and read through the bundle index, as the build
// and the start of the game do, without touching the preference store.
#include <filesystem>
#include <string>

#include "resources/ABTableReload.h"
#include "resources/AssetDataTable.h"
#include "resources/BundlePacker.h"
#include "engine/assets/Resources.h"
#include "resources/FileMgr.h"
#include "tests/support/PlatformFolders.h"

namespace testing_support {

// The install check's markers, kept nowhere.
class NoInstallMarkers : public QX::InstallMarkerStore {
public:
    bool HasKey(std::string_view) const override { return false; }
    std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
    std::int32_t GetInt(std::string_view, std::int32_t fallback) const override { return fallback; }
    void SetString(std::string_view, std::string_view) override {}
    void SetInt(std::string_view, std::int32_t) override {}
    void Save() override {}
};

// Packs root/Bundles/<bundle>/ into root/out, points the platform folders there (persistent
// data in root/data) and the built-in resources at root/Resources; the bundle index is the
// caller's to build.
inline void PackBundlesWithBuiltins(const std::filesystem::path& root) {
    QX::BundlePacker::Pack({root / "Bundles", root / "config", root / "required.txt", root / "out/choproad.apk",
                            root / "out/StreamingAssets"});
    UsePlatformFolders((root / "data").string(), (root / "out/StreamingAssets").string(),
                       (root / "out/choproad.apk").string());
    QX::FileMgr::ResetInstance();
    engine::Resources::SetRoot(root / "Resources");
}

// Packs root/Bundles/<bundle>/ into root/out, points the platform folders there (with the
// given persistent data folder) and rebuilds the bundle index from the package.
inline void PackAndIndexBundles(const std::filesystem::path& root, const std::filesystem::path& dataDir) {
    QX::BundlePacker::Pack({root / "Bundles", root / "config", root / "required.txt", root / "out/choproad.apk",
                            root / "out/StreamingAssets"});
    UsePlatformFolders(dataDir.string(), (root / "out/StreamingAssets").string(), (root / "out/choproad.apk").string());
    QX::FileMgr::ResetInstance();
    QX::AssetDataTable::ResetInstance();
    NoInstallMarkers markers;
    QX::ABTableReload::ReloadABTable(markers);
}

} // namespace testing_support
