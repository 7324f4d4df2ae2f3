#pragma once
// One package's update: the check downloads the package's remote index and lists the bundles
// that are newer or new there; the update downloads them into "Res/", each checked against the
// size and md5 the index gives, records each fetched bundle, fetches failed ones again a few
// times, and once every bundle is in moves the downloaded index into use. The archive path
// downloads the whole package as one zip and extracts it.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/AssetData.h"
#include "resources/ResPackage.h"
#include "resources/ResUpdateRecord.h"

namespace QX {

class AbstractRes;
class AssetDataTable;
class ResLoader;

class ResPackageHandler {
public:
    using Listener = std::function<void(ResPackageHandler& handler)>;
    // Fetches of the bundles that failed, after the first pass, before the update gives up.
    static constexpr int kMaxRetryPasses = 3;

    explicit ResPackageHandler(std::shared_ptr<ResPackage> package);
    ~ResPackageHandler();
    ResPackageHandler(const ResPackageHandler&) = delete;
    ResPackageHandler& operator=(const ResPackageHandler&) = delete;

    // False, without calling the listener, when the handler is busy with another step.
    bool CheckUpdateList(Listener listener);
    void StartUpdate(Listener listener);
    void DownloadPackage(Listener listener);
    void UnZipPackage();
    void ClearLoader();
    void Dump() const;
    // Bundles of the old table that the new one lacks.
    static std::vector<ABUnit> CalculateDeleteList(const AssetDataTable* oldTable, const AssetDataTable* newTable);

    bool updateResult() const { return m_UpdateResult; }
    const ResPackage& package() const { return *m_Package; }
    bool needUpdate() const { return m_NeedUpdateFileList && !m_NeedUpdateFileList->empty(); }
    const std::optional<std::vector<ABUnit>>& needUpdateFileList() const { return m_NeedUpdateFileList; }
    float needUpdateFileSize() const { return m_NeedUpdateFileSize; }
    int needUpdateFileCount() const { return m_NeedUpdateFileCount; }
    float alreadyUpdateFileSize() const { return m_AlreadyUpdateFileSize; }
    int alreadyUpdateFileCount() const { return m_AlreadyUpdateFileCount; }
    const std::vector<ABUnit>& updateFailedList() const { return m_UpdateFailedList; }
    std::string currentUpdateFile() const;

    static std::string AssetName2ResName(const std::string& name) { return "HotUpdateRes:" + name; }

private:
    bool IsWorking() const;
    void ApplyUpdateRecord();
    void OnRemoteABConfigDownloadFinish(bool ok, AbstractRes& res);
    void StartFetch(const std::vector<ABUnit>& list);
    void OnResUpdateFinish(bool ok, AbstractRes& res);
    void OnPackageUpdateFinish();
    void MoveABConfig2Use();
    void CallListener(Listener& listener);

    bool m_UpdateResult = false;
    std::shared_ptr<ResPackage> m_Package;
    std::optional<std::vector<ABUnit>> m_NeedUpdateFileList;
    std::map<std::string, ABUnit> m_UpdateUnitMap;
    std::shared_ptr<ResLoader> m_Loader;
    Listener m_CheckListener;
    Listener m_DownloadListener;
    Listener m_UpdateListener;
    std::unique_ptr<ResUpdateRecord> m_Record;
    std::vector<ABUnit> m_UpdateFailedList;
    float m_NeedUpdateFileSize = 0;
    int m_NeedUpdateFileCount = 0;
    float m_AlreadyUpdateFileSize = 0;
    int m_AlreadyUpdateFileCount = 0;
    int m_RetryPass = 0;
};

} // namespace QX
