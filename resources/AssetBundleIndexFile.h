#pragma once
// The index file's object graph: the package record "QX.AssetDataPackage+SerializeData" with
// its "QX.ABUnit" and "QX.AssetData" arrays.
#include <optional>
#include <string>

#include "engine/codec/Nrbf.h"
#include "resources/AssetDataPackage.h"

namespace QX {

class AssetBundleIndexFile {
public:
    static constexpr std::string_view kRootClass = "QX.AssetDataPackage+SerializeData";

    static engine::nrbf::ClassObject ToGraph(const AssetDataPackage::SerializeData& data);
    // None, with `why` set, when the graph is not a package record of the expected shape or
    // names a bundle whose name would leave the bundle folder.
    static std::optional<AssetDataPackage::SerializeData> FromGraph(const engine::nrbf::ClassObject& graph,
                                                                    std::string& why);
};

} // namespace QX
