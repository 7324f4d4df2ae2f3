/*
 * Keeps one package's bundles and named entries and answers lookups by name. A map leads from the
 * lower-cased name to a position in the entry list, and the entry carries the position of its
 * bundle in the bundle array, so a name resolves in two hops. Both arrays only grow until Reset,
 * which keeps the stored positions valid. Adding can move the records, so a pointer from a lookup
 * must not be kept across an add.
 */
#include "resources/AssetDataPackage.h"

#include <filesystem>

#include "framework/Log.h"
#include "resources/AssetBundleIndexFile.h"
#include "resources/FileMgr.h"
#include "resources/ProjectPathConfig.h"
#include "resources/SerializeHelper.h"

namespace QX {

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

AssetDataPackage::AssetDataPackage(std::string key, std::string exportPath, std::int64_t buildTime)
    : m_Key(std::move(key)), m_BuildTime(buildTime), m_ExportPath(std::move(exportPath)) {}

const AssetData* AssetDataPackage::GetAssetData(std::string_view name) const {
    auto found = m_AssetDataMap.find(LowerAscii(name));
    return found == m_AssetDataMap.end() ? nullptr : &m_AssetDataList[found->second];
}

// A bundle index that is negative or past the array yields null, like an unknown name. The sign is
// tested before the cast, which would turn -1 into a huge number.
const ABUnit* AssetDataPackage::GetABUnit(std::string_view name) const {
    const AssetData* data = GetAssetData(name);
    if (!data || data->m_AbIndex < 0 || static_cast<std::size_t>(data->m_AbIndex) >= m_ABUnitArray.size())
        return nullptr;
    return &m_ABUnitArray[static_cast<std::size_t>(data->m_AbIndex)];
}

// The asset name only has to be known: the bundle comes from index, not from the entry's own
// m_AbIndex.
bool AssetDataPackage::GetAssetBundleName(std::string_view assetName, std::int32_t index, std::string& result) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_ABUnitArray.size() || !GetAssetData(assetName)) return false;
    result = m_ABUnitArray[static_cast<std::size_t>(index)].abName;
    return true;
}

bool AssetDataPackage::GetAssetBundlePath(std::string_view assetName, std::string& path) const {
    const ABUnit* unit = GetABUnit(assetName);
    if (!unit) return false;
    path = m_FolderPath + unit->abName;
    return true;
}

// A bundle without dependencies gives true and an empty list; false leaves depends as it was.
bool AssetDataPackage::GetAssetBundleDepends(std::string_view name, std::vector<std::string>& depends) const {
    const ABUnit* unit = GetABUnit(name);
    if (!unit) return false;
    depends = unit->abDepends.value_or(std::vector<std::string>{});
    return true;
}

// Scans for the exact name, case included, unlike the lookups through the map.
std::int32_t AssetDataPackage::GetAssetBundleIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_ABUnitArray.size(); ++i)
        if (m_ABUnitArray[i].abName == name) return static_cast<std::int32_t>(i);
    Log::w("Failed Find AssetBundleIndex By Name:{0}", name);
    return -1;
}

std::int32_t AssetDataPackage::AddAssetBundleName(std::string_view name, std::vector<std::string> depends,
                                                  std::string md5, std::int32_t fileSize, std::int64_t buildTime) {
    // A name already entered in any ASCII letter case returns the existing entry's bundle index,
    // and the new dependencies, md5, size and time are dropped.
    if (const AssetData* known = GetAssetData(name)) return known->m_AbIndex;
    auto index = static_cast<std::int32_t>(m_ABUnitArray.size());
    m_ABUnitArray.emplace_back(std::string(name), std::move(depends), std::move(md5), buildTime, fileSize);
    AddAssetData({std::string(name), index, static_cast<std::int16_t>(eResType::kAssetBundle)});
    return index;
}

bool AssetDataPackage::AddAssetData(const AssetData& data) {
    std::string key = LowerAscii(data.m_AssetName);
    if (!key.empty() && key.back() == ' ') Log::e("Asset Name Is InValid:{0}", key);
    // The list size before the append is the new entry's position, so the fourth entry maps to 3.
    // If the key exists, emplace changes nothing and slot refers to the entry that stays.
    auto [slot, added] = m_AssetDataMap.emplace(key, m_AssetDataList.size());
    if (added) {
        m_AssetDataList.push_back(data);
        return true;
    }
    auto bundleName = [this](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < m_ABUnitArray.size()
                   ? m_ABUnitArray[static_cast<std::size_t>(index)].abName
                   : std::string();
    };
    std::string kept = bundleName(m_AssetDataList[slot->second].m_AbIndex);
    std::string message = Format("Already Add AssetData :{0} \n OldAB:{1}      NewAB:{2}", data.m_AssetName, kept,
                                 bundleName(data.m_AbIndex));
    // The duplicate is rejected either way; only the log level differs. A name ending in
    // spritesdata, or a kept bundle whose name contains anim, gives a warning instead of an error.
    if (data.m_AssetName.ends_with("spritesdata") || kept.find("anim") != std::string::npos) Log::w(message);
    else Log::e(message);
    return false;
}

void AssetDataPackage::SetSerizlizeData(const SerializeData& data, std::string folderPath) {
    Reset();
    m_FolderPath = std::move(folderPath);
    m_Key = data.m_Key;
    m_BuildTime = data.m_BuildTime;
    // Bundles go in before the entries, since AddAssetData reads their names when it reports a
    // duplicate.
    m_ABUnitArray = data.m_ABUnitArray;
    for (const auto& entry : data.m_AssetDataArray) AddAssetData(entry);
}

AssetDataPackage::SerializeData AssetDataPackage::GetSerializeData() const {
    return {m_Key, m_ABUnitArray, m_AssetDataList, m_BuildTime};
}

bool AssetDataPackage::LoadFromFile(const std::string& path) {
    engine::nrbf::ClassPtr graph = SerializeHelper::DeserializeBinary(FileMgr::S().OpenReadStream(path));
    if (!graph) {
        Log::e("Failed Deserialize AssetDataTable:{0}", path);
        return false;
    }
    std::string why;
    // The content is replaced only after both steps succeed, so a failed load leaves the package
    // as it was.
    auto data = AssetBundleIndexFile::FromGraph(*graph, why);
    if (!data) {
        Log::w(why);
        Log::e("Failed Load AssetDataTable:{0}", path);
        return false;
    }
    SetSerizlizeData(*data, path);
    return true;
}

bool AssetDataPackage::Save(const std::string& outFolder) const {
    std::string path = Format("{0}{1}/{2}", outFolder, m_ExportPath, ProjectPathConfig::S()->abConfigfileName());
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    engine::nrbf::ClassObject graph = AssetBundleIndexFile::ToGraph(GetSerializeData());
    if (SerializeHelper::SerializeBinary(path, &graph)) {
        Log::i("Success Save AssetDataTable:{0}", path);
        return true;
    }
    Log::e("Failed Save AssetDataTable:{0}", path);
    return false;
}

// Clears both arrays and the map together, since positions link them; key, build time and paths
// stay.
void AssetDataPackage::Reset() {
    m_ABUnitArray.clear();
    m_AssetDataList.clear();
    m_AssetDataMap.clear();
}

std::string AssetDataPackage::Dump() const {
    std::string text = "#DUMP AssetDataGroup :" + m_Key + "\n";
    if (!m_ABUnitArray.empty()) {
        text += " #DUMP AssetBundleNameArray BEGIN\n";
        for (const auto& unit : m_ABUnitArray) text += unit.ToString() + "\n";
        text += " #DUMP AssetBundleNameArray END\n";
    }
    if (!m_AssetDataList.empty()) {
        text += " #DUMP AssetDataArray BEGIN\n";
        for (const auto& entry : m_AssetDataList) text += LowerAscii(entry.m_AssetName) + "\n";
        text += " #DUMP AssetDataArray END\n";
    }
    return text + "#DUMP AssetDataGroup END";
}

} // namespace QX
