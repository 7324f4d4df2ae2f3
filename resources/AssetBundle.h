#pragma once
// One packed bundle file: a zip whose "bundle.json" lists its assets by name and entry.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Zip.h"

namespace QX {

class AssetBundle {
public:
    // None (logged) when the file is missing, not a zip or lacks a readable list.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // The asset of that name, compared without regard to case; empty when absent.
    std::any LoadAsset(std::string_view name) const;
    const std::string& path() const { return m_Zip->Path(); }
    // The files of the listed assets, in the list's order.
    const std::vector<std::string>& GetAllAssetNames() const { return m_AssetFiles; }

private:
    explicit AssetBundle(std::unique_ptr<engine::ZipReader> zip) : m_Zip(std::move(zip)) {}

    std::unique_ptr<engine::ZipReader> m_Zip;
    // Lower-case asset name to entry name.
    std::map<std::string, std::string> m_Entries;
    std::vector<std::string> m_AssetFiles;
};

} // namespace QX
