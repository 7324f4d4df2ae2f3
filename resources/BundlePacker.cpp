/*
 * Turns a tree of bundle folders into zip bundles, an index and one application package. Pack
 * drives the run: each folder goes through PackBundle, and the resulting bytes stay in memory
 * while their checksum, size and asset names are entered in a single index table. The required
 * names are then checked against that table, and only after this check are the streaming folder
 * and the package written. Problems surface as exceptions, so an early failure ends the run before
 * the earlier output is touched.
 */
#include "resources/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/codec/Crypto.h"
#include "engine/codec/SafePath.h"
#include "engine/codec/Zip.h"
#include "resources/AssetDataTable.h"
#include "resources/ProjectPathConfig.h"

namespace QX {
namespace fs = std::filesystem;
namespace {

engine::Bytes ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return engine::ToBytes(content.str());
}

// Regular files under `folder`, by relative path in a fixed order.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one, which is what lets the config folder be absent.
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    // Directory iteration has no guaranteed order. Sorting keeps the order of manifest and zip
    // entries independent of the file system.
    std::sort(files.begin(), files.end());
    return files;
}

struct PackedBundle {
    std::string name;
    std::vector<std::string> assets;
    engine::Bytes bytes;
};

// Reads the payloads while building the manifest, then writes both to a temporary zip and loads
// that file back as the bundle's bytes. Any unusable or duplicate name throws before the zip is
// started.
PackedBundle PackBundle(const fs::path& folder, const std::string& name) {
    PackedBundle bundle{name, {}, {}};
    nlohmann::json manifest = {{"name", name}, {"assets", nlohmann::json::array()}};
    std::map<std::string, std::string> byLowerName;
    std::vector<std::pair<std::string, engine::Bytes>> payloads;
    for (const auto& relative : FilesUnder(folder)) {
        std::string entry = relative.generic_string();
        if (!engine::IsContainedPath(entry))
            throw std::runtime_error("bundle " + name + ": file name not usable in a bundle: " + entry);
        // The asset name is the file name without folder or last extension, so "ui/Icon.png"
        // becomes "Icon".
        std::string asset = relative.stem().string();
        // Names must differ by more than case: "ui/Icon.png" and "fx/icon.txt" both give the key
        // "icon" and are refused. emplace leaves the first entry in place, so the message can name
        // both files.
        auto [known, added] = byLowerName.emplace(LowerAscii(asset), entry);
        if (!added)
            throw std::runtime_error("bundle " + name + ": two assets named " + asset + ": " + known->second + " and " +
                                     entry);
        manifest["assets"].push_back({{"name", asset}, {"file", entry}});
        bundle.assets.push_back(asset);
        payloads.emplace_back(entry, ReadFile(folder / relative));
    }
    // The process id keeps packers running at the same time from sharing one temporary file.
    fs::path temp = fs::temp_directory_path() / ("choproad-bundle-" + std::to_string(::getpid()) + ".zip");
    {
        engine::ZipWriter zip(temp.string());
        zip.Add("bundle.json", engine::AsBytes(manifest.dump(2)));
        for (const auto& [entry, bytes] : payloads) zip.Add(entry, bytes);
        zip.Close();
    }
    // The zip has to be closed before this read, hence the inner block above.
    bundle.bytes = ReadFile(temp);
    fs::remove(temp);
    return bundle;
}

void WriteFile(const fs::path& path, engine::ByteView bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

std::vector<std::string> BundlePacker::ReadRequiredNames(const fs::path& path) {
    std::vector<std::string> names;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // Without a "#", find gives npos and the whole line is kept. "  hero # main" is cut to "
        // hero " here and trimmed to "hero" below.
        line = line.substr(0, line.find('#'));
        auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        auto last = line.find_last_not_of(" \t\r");
        names.push_back(line.substr(first, last - first + 1));
    }
    return names;
}

void BundlePacker::Pack(const Options& options) {
    if (!fs::is_directory(options.bundlesFolder))
        throw std::runtime_error("no bundle folder " + options.bundlesFolder.string());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(options.bundlesFolder))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    // Sorted so that bundles enter the index table in the same order on each run.
    std::sort(names.begin(), names.end());

    AssetDataTable table;
    std::vector<PackedBundle> bundles;
    for (const auto& name : names) {
        if (!engine::IsPlainContainedPath(name))
            throw std::runtime_error("bundle name refused, it would leave the bundle folder: " + name);
        PackedBundle bundle = PackBundle(options.bundlesFolder / name, name);
        // The checksum and the size describe the finished zip, not the source files.
        std::string md5 = engine::HexEncode(engine::Digest(engine::DigestKind::Md5, bundle.bytes));
        AssetDataPackage* package = nullptr;
        std::int32_t index = table.AddAssetBundleName(name, {}, md5, static_cast<std::int32_t>(bundle.bytes.size()),
                                                      AssetDataTable::NowTicks(), &package);
        // Each asset carries the index its bundle got from the table, which ties the asset to that
        // bundle.
        for (const auto& asset : bundle.assets)
            package->AddAssetData({asset, index, static_cast<std::int16_t>(eResType::kABAsset)});
        bundles.push_back(std::move(bundle));
    }

    table.SwitchLanguage("cn");
    // Missing names are collected first, so that one error lists them all.
    std::vector<std::string> missing;
    for (const auto& name : ReadRequiredNames(options.requiredNames))
        if (!table.GetAssetData(name)) missing.push_back(name);
    if (!missing.empty()) {
        std::string list;
        for (const auto& name : missing) list += " " + name;
        throw std::runtime_error("required assets that no bundle holds:" + list);
    }

    fs::path assets = options.streamingFolder / ProjectPathConfig::S()->abRelativePath();
    // Clearing the folder drops bundles whose source folder is gone. It must stay after the checks
    // above, or a refused run would destroy the previous output.
    fs::remove_all(assets);
    for (const auto& bundle : bundles) WriteFile(assets / bundle.name, bundle.bytes);

    fs::path indexFolder = fs::temp_directory_path() / ("choproad-index-" + std::to_string(::getpid()));
    // Everything found in this folder goes into the package, so leftovers of an earlier process
    // with the same id must go first.
    fs::remove_all(indexFolder);
    table.Save(indexFolder.string() + "/");

    fs::create_directories(options.packagePath.parent_path());
    engine::ZipWriter package(options.packagePath.string());
    // Only text files directly in the config folder are taken: "items.txt" is packed,
    // "old/items.txt" is not.
    for (const auto& relative : FilesUnder(options.configFolder))
        if (relative.extension() == ".txt" && !relative.has_parent_path())
            package.Add(std::string("assets/") + ProjectPathConfig::S()->tableFolder() + relative.generic_string(),
                        ReadFile(options.configFolder / relative));
    for (const auto& relative : FilesUnder(indexFolder))
        package.Add(std::string(kIndexFolder) + relative.generic_string(), ReadFile(indexFolder / relative));
    for (const auto& bundle : bundles)
        package.Add("assets/" + ProjectPathConfig::S()->abRelativePath() + bundle.name, bundle.bytes);
    package.Close();
    fs::remove_all(indexFolder);
}

} // namespace QX
