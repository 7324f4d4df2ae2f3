#pragma once
// The queue of download tasks: one task at a time goes to the web downloader, the newest
// waiting task first; tasks nobody needs any more are dropped with a failed result.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/TSingleton.h"
#include "resources/DownloadTask.h"

namespace QX {

class ResDownloader : public TSingleton<ResDownloader> {
public:
    void AddDownloadTask(std::shared_ptr<IDownloadTask> task);
    bool HasDownloadTask(const IDownloadTask& task) const;
    bool RemoveDownloadTask(const IDownloadTask& task);

    void OnDownloadProgress(float total, float done);
    void OnDownloadError(const std::string& message);
    void OnDownloadFinish(const std::string& path);

    const IDownloadTask* downloadingTask() const { return m_DownloadingTask.get(); }
    int waitingCount() const { return static_cast<int>(m_WaitDownloadList.size()); }

private:
    void TryStartNextTask();
    // Takes the current task away and tells it the result.
    void EndCurrentTask(bool ok);

    std::map<std::string, std::shared_ptr<IDownloadTask>> m_AllDownloadTaskMap;
    std::vector<std::shared_ptr<IDownloadTask>> m_WaitDownloadList;
    std::shared_ptr<IDownloadTask> m_DownloadingTask;
};

} // namespace QX
