/*
 * Opens a zip and builds a map from lower-case asset names to its entries. LoadFromFile reads the
 * list once; LoadAsset looks a name up in the map and reads the entry's bytes from the zip on each
 * call.
 */
#include "resources/AssetBundle.h"

#include <nlohmann/json.hpp>

#include "framework/Log.h"
#include "resources/AssetDataPackage.h"
#include "resources/LoadedAsset.h"

namespace QX {

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::unique_ptr<engine::ZipReader> zip = engine::ZipReader::Open(path);
    if (!zip) return nullptr;
    const engine::ZipReader::Entry* listEntry = zip->Find("bundle.json");
    std::optional<engine::Bytes> listBytes = listEntry ? zip->Read(*listEntry) : std::nullopt;
    // Parsing without exceptions turns bad text into a value that is no object, so a missing,
    // unreadable or malformed list meets the same refusal below.
    nlohmann::json list =
        listBytes ? nlohmann::json::parse(engine::ToText(*listBytes), nullptr, false) : nlohmann::json();
    if (!list.is_object() || !list.contains("assets") || !list["assets"].is_array()) {
        Log::e("Bundle without a readable asset list: {0}", path);
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(zip)));
    for (const auto& asset : list["assets"]) {
        if (!asset.is_object() || !asset.contains("name") || !asset.contains("file") || !asset["name"].is_string() ||
            !asset["file"].is_string())
            continue;
        // Of names that differ only in case the first wins: after "Icon", an "icon" is left out of
        // both the map and the file list.
        if (bundle->m_Entries.emplace(LowerAscii(asset["name"].get<std::string>()), asset["file"].get<std::string>())
                .second)
            bundle->m_AssetFiles.push_back(asset["file"].get<std::string>());
    }
    return bundle;
}

std::any AssetBundle::LoadAsset(std::string_view name) const {
    auto found = m_Entries.find(LowerAscii(name));
    if (found == m_Entries.end()) return {};
    const engine::ZipReader::Entry* entry = m_Zip->Find(found->second);
    // The list may name a file the zip does not hold; that gives the same empty result as an
    // unknown name.
    if (!entry) return {};
    std::optional<engine::Bytes> bytes = m_Zip->Read(*entry);
    if (!bytes) return {};
    // Named by its place inside the bundle's file, so that a log line finds it.
    return AssetFromBytes(m_Zip->Path() + "/" + found->second, *bytes);
}

} // namespace QX
