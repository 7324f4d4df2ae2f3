#pragma once
// A file fetched by URL into a local path through the download queue: the resource the
// resource updater loads for remote index files, bundles and package archives. Named
// "HotUpdateRes:" plus the file's relative name; SetUpdateInfo must come before the load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "resources/DownloadTask.h"
#include "resources/ResKinds.h"

namespace QX {

class HotUpdateRes : public PooledRes<HotUpdateRes, AbstractRes>, public IDownloadTask {
public:
    static constexpr std::string_view PREFIX_KEY = "HotUpdateRes:";
    using Checker = std::function<bool(const engine::Bytes& bytes)>;

    static std::shared_ptr<HotUpdateRes> Allocate(std::string_view name) { return Take(name); }

    void SetUpdateInfo(std::string localPath, std::string url, std::int32_t fileSize, Checker checker,
                       std::int64_t maxBodyBytes = engine::WebRequest::kDefaultMaxBodyBytes);
    // Without an address or a local path nothing could ever finish the load, so it fails.
    void LoadAsync() override;
    engine::Routine StartIEnumeratorTask(std::function<void()> finish) override;
    void OnCacheReset() override;

    const std::string& localResPath() const override { return m_LocalPath; }
    bool needDownload() const override { return refCount() > 0; }
    const std::string& url() const override { return m_Url; }
    std::int32_t fileSize() const override { return m_FileSize; }
    std::int64_t maxBodyBytes() const override { return m_MaxBodyBytes; }
    bool logError() const override { return false; }
    void SetDownloadProgress(std::int32_t total, std::int32_t done) override;
    void DeleteOldResFile() override;
    void OnDownLoadResult(bool ok) override;
    bool OnValidCheck(const engine::Bytes& bytes) override { return !m_Checker || m_Checker(bytes); }

protected:
    float CalculateProgress() const override;
    void OnReleaseRes() override;

private:
    void DoLoadWork();

    std::string m_Url;
    std::int32_t m_TotalSize = 1;
    std::int32_t m_DownloadSize = 0;
    std::string m_LocalPath;
    std::int32_t m_FileSize = 0;
    std::int64_t m_MaxBodyBytes = engine::WebRequest::kDefaultMaxBodyBytes;
    Checker m_Checker;
};

} // namespace QX
