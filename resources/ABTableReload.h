#pragma once
// Reading the asset-bundle index at start, with the install check between the package's own
// index files and the downloaded ones: after an application update, downloaded bundles that
// the update made outdated are deleted.
#include <string>
#include <string_view>

#include "framework/Preferences.h"

namespace QX {

class AssetDataTable;

// The preference store as the install check needs it: read, written and saved at once.
class InstallMarkerStore : public IPreferences {
public:
    virtual void Save() = 0;
};

class ABTableReload {
public:
    static constexpr std::string_view INNER_RES_PACKAGE = "eirp_1988520905";
    static constexpr std::string_view INNER_RES_BUILDTIME = "eirv_1988520905";

    // Rebuilds AssetDataTable::S(): the package's index files, the install check, the
    // downloaded index files under "Res/", then the language "cn".
    static void ReloadABTable(InstallMarkerStore& preferences);
    static void ProcessNewInstall(InstallMarkerStore& preferences);
    static bool CheckIsNewInstall(InstallMarkerStore& preferences);

private:
    static void LoadDownloadedIndexes(AssetDataTable& table);
};

} // namespace QX
