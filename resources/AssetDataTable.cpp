/*
 * Holds the loaded or built packages and finds assets, bundles and dependencies across them. One
 * list keeps every package, the latest at the end; a second shares those that fit the chosen
 * language and is filled only by SwitchLanguage. Asset, path and dependency lookups walk the
 * second list, so a package loaded or created later takes part after the next switch. Building,
 * saving and comparing bundles use the full list and need no language.
 */
#include "resources/AssetDataTable.h"

#include <chrono>

#include "framework/Log.h"
#include "resources/ProjectPathConfig.h"

namespace QX {

void AssetDataTable::LoadPackageFromFile(const std::string& path) {
    if (path.empty()) return;
    auto package = std::make_shared<AssetDataPackage>();
    if (!package->LoadFromFile(path)) return;
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        if ((*it)->key() != package->key()) continue;
        // An older build of the same package is dropped, an equal or newer one takes over: with
        // 200 stored, 100 is ignored while 200 or 300 replaces it.
        if (package->buildTime() < (*it)->buildTime()) return;
        // A reverse iterator's base is one past its element, hence the std::next. The loop must
        // end here because the erase invalidates its iterator.
        m_AllAssetDataPackages.erase(std::next(it).base());
        break;
    }
    m_AllAssetDataPackages.push_back(std::move(package));
}

// Empties each package before letting go of it, so code still holding a shared pointer sees no
// entries.
void AssetDataTable::Reset() {
    for (auto& package : m_AllAssetDataPackages) package->Reset();
    m_AllAssetDataPackages.clear();
    m_ActiveAssetDataPackages.clear();
}

void AssetDataTable::SwitchLanguage(std::string_view key) {
    m_ActiveAssetDataPackages.clear();
    std::string tag = "[" + std::string(key) + "]";
    // Walking backwards stores the packages in reverse, and the lookups walk backwards again: for
    // A, B, C the active list is C, B, A, and A is asked first.
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it) {
        const std::string& packageKey = (*it)->key();
        // For en, the key i18res/[en] is taken and i18res/[fr] is left out; a key without i18res
        // is taken for every language.
        if (packageKey.find("i18res") == std::string::npos || packageKey.find(tag) != std::string::npos)
            m_ActiveAssetDataPackages.push_back(*it);
    }
    Log::i("AssetDataTable Switch 2 Language:{0}", key);
}

const AssetData* AssetDataTable::GetAssetData(std::string_view name) const {
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it)
        if (const AssetData* data = (*it)->GetAssetData(name)) return data;
    return nullptr;
}

const std::string* AssetDataTable::GetAssetBundleName(std::string_view assetName, std::int32_t index) const {
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it) {
        if (!(*it)->GetAssetData(assetName)) continue;
        const auto& units = (*it)->GetAllABUnit();
        // A package that knows the asset but has no bundle at index is passed over and the search
        // goes on.
        if (index >= 0 && static_cast<std::size_t>(index) < units.size())
            return &units[static_cast<std::size_t>(index)].abName;
    }
    Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, index);
    return nullptr;
}

const std::vector<std::string>* AssetDataTable::GetAllDependenciesByUrl(std::string_view url) const {
    std::string name = ProjectPathConfig::AssetBundleUrl2Name(url);
    // The first package with the bundle decides. Null stands both for a bundle without
    // dependencies and for a name not found.
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it)
        if (const ABUnit* unit = (*it)->GetABUnit(name)) return unit->abDepends ? &*unit->abDepends : nullptr;
    return nullptr;
}

std::string AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
    std::string path;
    for (auto it = m_ActiveAssetDataPackages.rbegin(); it != m_ActiveAssetDataPackages.rend(); ++it)
        if ((*it)->GetAssetBundlePath(assetName, path)) return path;
    Log::w("Failed GetAssetBundlePath : {0}", assetName);
    return {};
}

AssetDataPackage* AssetDataTable::FindPackage(std::string_view key) const {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it)
        if ((*it)->key() == key) return it->get();
    return nullptr;
}

const AssetDataPackage* AssetDataTable::GetAssetDataPackage(std::string_view key) const { return FindPackage(key); }

const ABUnit* AssetDataTable::GetABUnit(std::string_view name) const {
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it)
        if (const ABUnit* unit = (*it)->GetABUnit(name)) return unit;
    return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit> units;
    for (auto it = m_AllAssetDataPackages.rbegin(); it != m_AllAssetDataPackages.rend(); ++it)
        units.insert(units.end(), (*it)->GetAllABUnit().begin(), (*it)->GetAllABUnit().end());
    return units;
}

namespace {

// Where "folder/" starts as a whole path segment of `name`, or npos.
std::size_t FindFolderSegment(std::string_view name, std::string_view marker) {
    // A hit inside a longer folder name is skipped: in myi18res/x/i18res/en the match at 2 follows
    // a y, so 11 is returned.
    std::size_t at = name.find(marker);
    while (at != std::string_view::npos && at != 0 && name[at - 1] != '/') at = name.find(marker, at + 1);
    return at;
}

} // namespace

// The name i18res/en/ui/main gives key i18res/[en] and export path i18res/en, while ui/common/btn
// gives ui for both. SwitchLanguage searches for the bracketed part. i18res is tried first, so it
// decides when a name contains both folders.
std::pair<std::string, std::string> AssetDataTable::SpecialFolderProcess(std::string_view name) {
    for (std::string_view marker : {"i18res/", "subres/"}) {
        std::size_t at = FindFolderSegment(name, marker);
        if (at == std::string_view::npos) continue;
        std::string prefix(name.substr(0, at + marker.size()));
        std::string_view rest = name.substr(prefix.size());
        std::string segment(rest.substr(0, rest.find('/')));
        return {prefix + "[" + segment + "]", prefix + segment};
    }
    std::string key(name.substr(0, name.find('/')));
    return {key, key};
}

std::string AssetDataTable::GetPackageKeyFromABName(std::string_view name) { return SpecialFolderProcess(name).first; }

std::int32_t AssetDataTable::AddAssetBundleName(std::string_view name, std::vector<std::string> depends,
                                                std::string md5, std::int32_t fileSize, std::int64_t buildTime,
                                                AssetDataPackage** package) {
    if (name.empty()) return -1;
    auto [key, exportPath] = SpecialFolderProcess(name);
    if (key.empty()) return -1;
    AssetDataPackage* target = FindPackage(key);
    if (!target) {
        m_AllAssetDataPackages.push_back(std::make_shared<AssetDataPackage>(key, exportPath, NowTicks()));
        target = m_AllAssetDataPackages.back().get();
        Log::i("#Create Config Group:{0}", key);
    }
    // Set for known and new bundles alike, since the returned index counts within this package;
    // the -1 returns leave it untouched.
    if (package) *package = target;
    return target->AddAssetBundleName(name, std::move(depends), std::move(md5), fileSize, buildTime);
}

// Creates no package: an entry whose key is not in the table yet is dropped with an error line.
void AssetDataTable::AddAssetData(std::string_view key, const AssetData& data) {
    if (AssetDataPackage* package = FindPackage(key)) package->AddAssetData(data);
    else Log::e("Not Find Group:{0}", key);
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (const auto& package : m_AllAssetDataPackages) package->Save(outFolder);
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const auto& package : m_AllAssetDataPackages) Log::i(package->Dump());
    Log::i("#DUMP AssetDataTable END");
}

std::int64_t AssetDataTable::NowTicks() {
    constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000;
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds, so one second past the Unix epoch adds 10000000.
    return kTicksAtUnixEpoch + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable& oldData, const AssetDataTable& newData,
                                                    bool addNew) {
    std::vector<ABUnit> late;
    std::vector<ABUnit> units = newData.GetAllABUnit();
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        const ABUnit* old = oldData.GetABUnit(it->abName);
        // A known bundle needs both another md5 and a later time: against old md5 a at 100, b at
        // 200 is listed, while a at 200 or b at 50 is not.
        if (old ? (old->md5 != it->md5 && old->buildTime < it->buildTime) : addNew) late.push_back(*it);
    }
    return late;
}

} // namespace QX
