/*
 * A download's state is kept here while the shared queue does the transfer. LoadAsync hands the
 * object to ResDownloader, which reports back through the IDownloadTask methods, and the reference
 * count at that moment decides how a successful load ends.
 */
#include "resources/HotUpdateRes.h"

#include <filesystem>

#include "resources/ResDownloader.h"

namespace QX {

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, std::int32_t fileSize, Checker checker,
                                 std::int64_t maxBodyBytes) {
    m_LocalPath = std::move(localPath);
    m_Url = std::move(url);
    m_FileSize = fileSize;
    m_MaxBodyBytes = maxBodyBytes;
    m_Checker = std::move(checker);
}

void HotUpdateRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    if (m_Url.empty() || m_LocalPath.empty()) {
        OnResLoadFaild();
        return;
    }
    DoLoadWork();
}

void HotUpdateRes::DoLoadWork() {
    SetResState(eResState::kLoading);
    // A total of 1 keeps the division in CalculateProgress valid before any size is known.
    m_TotalSize = 1;
    m_DownloadSize = 0;
    ResDownloader::S().AddDownloadTask(std::static_pointer_cast<HotUpdateRes>(shared_from_this()));
}

engine::Routine HotUpdateRes::StartIEnumeratorTask(std::function<void()> finish) {
    // Downloads run through the download queue, never through the resource manager's.
    finish();
    co_return;
}

void HotUpdateRes::OnDownLoadResult(bool ok) {
    if (!ok) {
        OnResLoadFaild();
    } else if (refCount() > 0) {
        SetResState(eResState::kReady);
    } else {
        // Nobody holds the resource any more, so it goes back to waiting instead of ready.
        SetResState(eResState::kWaiting);
    }
}

void HotUpdateRes::SetDownloadProgress(std::int32_t total, std::int32_t done) {
    // The extra 1 avoids dividing by zero: total 99 and done 50 give 0.5, and done 99 gives 0.99.
    m_TotalSize = total + 1;
    m_DownloadSize = done;
}

float HotUpdateRes::CalculateProgress() const {
    return static_cast<float>(m_DownloadSize) / static_cast<float>(m_TotalSize);
}

void HotUpdateRes::DeleteOldResFile() {
    std::error_code error;
    // With the error code overload, a failed removal does not throw.
    if (!m_LocalPath.empty()) std::filesystem::remove(m_LocalPath, error);
}

void HotUpdateRes::OnReleaseRes() { ResDownloader::S().RemoveDownloadTask(*this); }

void HotUpdateRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // A reused object that gets no new SetUpdateInfo then fails in LoadAsync instead of fetching
    // the previous file.
    m_LocalPath.clear();
    m_Url.clear();
    m_Checker = nullptr;
}

} // namespace QX
