#pragma once
// The packages a caller registered for update and the overall runs over them: a check asks
// every package for its remote index; an update fetches, package after package, what the
// check found. One run at a time; a run asked for during another is ignored. A check that a
// busy package refuses ends as a failure (no update needed).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/TSingleton.h"
#include "resources/ResPackageHandler.h"

namespace QX {

class ResUpdateMgr : public TSingleton<ResUpdateMgr> {
public:
    static constexpr int RES_UPDATE_EVENT_FINISH = 1;
    using PackageListener = std::function<void(const ResPackage& package, int event)>;
    using Listener = std::function<void(bool needUpdate)>;

    void AddPackage(std::shared_ptr<ResPackage> package, PackageListener listener);
    void CheckUpdate(Listener listener);
    void StartUpdate(Listener listener);
    void Clear();

    bool isUpdateing() const { return m_IsUpdateing; }
    bool needUpdate() const;
    ResPackageHandler* currentUpdateHandler();
    float needUpdateFileSize() const;
    float alreadyUpdateFileSize() const;
    int needUpdateFileCount() const;
    int alreadyUpdateFileCount() const;

private:
    struct ResPackageWrap {
        std::shared_ptr<ResPackage> m_Package;
        PackageListener m_Listener;
        std::unique_ptr<ResPackageHandler> m_Handler;
        ResPackageHandler& handler();
    };

    void OnPackageUpdateCheckResult();
    void TryStartNextPackage();
    void OnPackageUpdateResult();
    void FinishCheck();
    void FinishUpdate();
    template <typename Value>
    Value Sum(Value (ResPackageHandler::*read)() const) const;

    std::optional<std::vector<std::unique_ptr<ResPackageWrap>>> m_UpdatePackageList;
    Listener m_OnCheckUpdateListener;
    Listener m_OnUpdateListener;
    int m_CheckFinishCount = 0;
    int m_UpdateIndex = -1;
    bool m_IsUpdateing = false;
    bool m_CheckRefused = false;
};

} // namespace QX
