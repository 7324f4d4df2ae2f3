#pragma once
// A loader strategy that, once a bundle has loaded, queues every asset of it on the same
// loader, so one name brings in a whole bundle of screens.
#include <memory>
#include <string>
#include <string_view>

#include "framework/TSingleton.h"
#include "resources/ResLoader.h"

namespace QX {

class UILoaderStrategy : public IResLoaderStrategy, public TSingleton<UILoaderStrategy> {
public:
    // The singleton in the form a loader takes; the loader never owns it.
    static std::shared_ptr<IResLoaderStrategy> Shared();
    // "Dir/Name.ext" gives "Name": the extension goes first, then the folders.
    static std::string AssetName(std::string_view file);

    void OnSyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { QueueBundleAssets(loader, res); }
    void OnAsyncLoadFinish(IResLoader& loader, AssetBundleRes& res) override { QueueBundleAssets(loader, res); }

private:
    static void QueueBundleAssets(IResLoader& loader, AssetBundleRes& res);
};

} // namespace QX
