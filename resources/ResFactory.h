#pragma once
// Turns a resource name into a new resource of the right kind: names the asset-bundle index
// knows (without regard to case) first, then the registered prefixes (case-sensitive).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/AssetData.h"
#include "resources/Res.h"

namespace QX {

class ResFactory {
public:
    using Creator = std::function<std::shared_ptr<AbstractRes>(std::string_view name)>;
    using CreatorWrap = std::pair<std::string, Creator>;

    // None (logged) when no kind accepts the name.
    static std::shared_ptr<AbstractRes> Create(std::string_view name);
    // A resource of the given index type; none (logged) for a type without a kind here.
    static std::shared_ptr<AbstractRes> Create(std::string_view name, eResType assetType);
    static void RegisterResCreate(std::string key, Creator creator);
    static void RegisterResCreateWarp(CreatorWrap wrap);

private:
    static std::vector<CreatorWrap>& CreatorList();
};

} // namespace QX
