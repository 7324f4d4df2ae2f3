#include "ui/UILoaderStrategy.h"

#include "resources/AssetBundle.h"
#include "resources/ResKinds.h"

namespace QX {

std::shared_ptr<IResLoaderStrategy> UILoaderStrategy::Shared() {
    return std::shared_ptr<IResLoaderStrategy>(&S(), [](IResLoaderStrategy*) {});
}

std::string UILoaderStrategy::AssetName(std::string_view file) {
    const std::size_t dot = file.rfind('.');
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    const std::size_t slash = file.rfind('/');
    if (slash != std::string_view::npos && slash > 0) file = file.substr(slash + 1);
    return std::string(file);
}

void UILoaderStrategy::QueueBundleAssets(IResLoader& loader, AssetBundleRes& res) {
    const std::shared_ptr<AssetBundle> bundle = res.assetBundle();
    if (!bundle) return;
    const std::vector<std::string>& files = bundle->GetAllAssetNames();
    // Each goes to the front, from the last to the first, so they load in the bundle's order.
    for (auto file = files.rbegin(); file != files.rend(); ++file) loader.Add2Load(AssetName(*file), {}, false);
}

} // namespace QX
