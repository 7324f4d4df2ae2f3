/*
 * Fills the shared AssetDataTable from index files and removes downloaded bundles that a new
 * install has outdated. The package's own indexes are loaded first, because the install check
 * looks in the shared table for the package it noted last time. The downloaded indexes join that
 * table after the check.
 */
#include "resources/ABTableReload.h"

#include <filesystem>

#include "engine/codec/SafePath.h"
#include "framework/Log.h"
#include "resources/AssetDataTable.h"
#include "resources/FileMgr.h"
#include "resources/FilePath.h"
#include "resources/ProjectPathConfig.h"

namespace QX {

void ABTableReload::LoadDownloadedIndexes(AssetDataTable& table) {
    std::vector<std::string> files;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::S()->abConfigfileName(), &files);
    for (const auto& file : files) table.LoadPackageFromFile(file);
}

void ABTableReload::ReloadABTable(InstallMarkerStore& preferences) {
    AssetDataTable& table = AssetDataTable::S();
    table.Reset();
    std::vector<std::string> inner;
    FileMgr::S().GetFileInInner(ProjectPathConfig::S()->abConfigfileName(), inner);
    for (const auto& path : inner) table.LoadPackageFromFile(path);
    ProcessNewInstall(preferences);
    LoadDownloadedIndexes(table);
    table.SwitchLanguage("cn");
}

bool ABTableReload::CheckIsNewInstall(InstallMarkerStore& preferences) {
    std::string key = preferences.GetString(INNER_RES_PACKAGE, "");
    // No stored key, or a key the table no longer knows, counts as a new install.
    if (key.empty()) return true;
    int stored = preferences.GetInt(INNER_RES_BUILDTIME, 0);
    const AssetDataPackage* package = AssetDataTable::S().GetAssetDataPackage(key);
    if (!package) return true;
    auto low = static_cast<std::uint32_t>(package->buildTime());
    // The preference holds the low 32 bits of the build time, so the same bits are compared, and
    // the unsigned subtraction may wrap. A difference of 1 is let pass: with 1000 stored, 1001 is
    // the same install and 1002 a new one.
    auto difference = static_cast<std::int32_t>(low - static_cast<std::uint32_t>(stored));
    return difference < -1 || difference > 1;
}

void ABTableReload::ProcessNewInstall(InstallMarkerStore& preferences) {
    bool isNew = CheckIsNewInstall(preferences);
    Log::i("Check Is New Install:{0}", isNew);
    if (!isNew) return;
    // A separate table keeps the downloaded indexes apart from the package's while the two are
    // compared.
    AssetDataTable downloaded;
    LoadDownloadedIndexes(downloaded);
    for (const ABUnit& unit : ABUnitHelper::CalculateLateList(downloaded, AssetDataTable::S(), false)) {
        // Names come from files on disk; one that would leave the bundle folder is never deleted.
        if (!engine::IsPlainContainedPath(unit.abName)) {
            Log::e("Bundle name refused, it would leave the bundle folder: {0}", unit.abName);
            continue;
        }
        std::string path = ProjectPathConfig::AssetBundleName2ExterUrl(unit.abName);
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error) && !std::filesystem::remove(path, error))
            Log::e("Failed to delete {0}", path);
    }
    const auto& packages = AssetDataTable::S().allAssetDataPackages();
    if (packages.empty()) return;
    // The marker is written after the deletions, so a run cut short before this point makes the
    // check again at the next start.
    preferences.SetString(INNER_RES_PACKAGE, packages.front()->key());
    preferences.SetInt(INNER_RES_BUILDTIME,
                       static_cast<int>(static_cast<std::uint32_t>(packages.front()->buildTime())));
    preferences.Save();
}

} // namespace QX
