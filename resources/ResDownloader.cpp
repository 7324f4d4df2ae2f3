/*
 * Feeds WWWDownloader from a stack of waiting tasks and turns its callbacks into task results.
 * AddDownloadTask, a finished download and a failed one all lead to TryStartNextTask, which fills
 * m_DownloadingTask, the slot that marks the queue as busy. The web downloader's callbacks come
 * back through the OnDownload methods, where EndCurrentTask frees the slot before the next start.
 * A task's listener may call back into the queue, so the members are brought up to date before
 * OnDownLoadResult is called.
 */
#include "resources/ResDownloader.h"

#include <algorithm>

#include "framework/Log.h"
#include "resources/WWWDownloader.h"

namespace QX {

namespace {

void ClearWebDownloader() {
    if (WWWDownloader* downloader = WWWDownloader::S()) downloader->Clear();
}

} // namespace

void ResDownloader::AddDownloadTask(std::shared_ptr<IDownloadTask> task) {
    if (!task) return;
    m_AllDownloadTaskMap[task->localResPath()] = task;
    m_WaitDownloadList.push_back(std::move(task));
    TryStartNextTask();
}

bool ResDownloader::HasDownloadTask(const IDownloadTask& task) const {
    return m_AllDownloadTaskMap.contains(task.localResPath());
}

bool ResDownloader::RemoveDownloadTask(const IDownloadTask& task) {
    m_AllDownloadTaskMap.erase(task.localResPath());
    // The map entry goes by local path, but the waiting entry goes by address, so another task
    // object with the same path stays in the list.
    std::erase_if(m_WaitDownloadList, [&task](const auto& waiting) { return waiting.get() == &task; });
    return true;
}

void ResDownloader::TryStartNextTask() {
    if (m_DownloadingTask || m_WaitDownloadList.empty()) {
        ClearWebDownloader();
        return;
    }
    // Dropped tasks hear of it only once the next task is chosen: their listeners may queue
    // new tasks, which must find the queue in order.
    std::vector<std::shared_ptr<IDownloadTask>> dropped;
    std::shared_ptr<IDownloadTask> next;
    // Takes from the back, where AddDownloadTask pushes. With A, B, C waiting and C no longer
    // needed, C is dropped, B is chosen and A stays.
    while (!m_WaitDownloadList.empty()) {
        std::shared_ptr<IDownloadTask> task = std::move(m_WaitDownloadList.back());
        m_WaitDownloadList.pop_back();
        if (task->needDownload()) {
            next = std::move(task);
            break;
        }
        m_AllDownloadTaskMap.erase(task->localResPath());
        dropped.push_back(std::move(task));
    }
    if (!next) {
        ClearWebDownloader();
    } else {
        // The slot is filled before the call because the callbacks passed below act on
        // m_DownloadingTask and find their task only there.
        m_DownloadingTask = next;
        WWWDownloader* downloader = WWWDownloader::S();
        const bool started =
            downloader && downloader->AddDownloadTask(
                              next->url(), next->localResPath(), next->fileSize(),
                              [this](float total, float done) { OnDownloadProgress(total, done); },
                              [this](const std::string& message) { OnDownloadError(message); },
                              [this](const std::string& path, int, int) { OnDownloadFinish(path); }, nullptr,
                              [task = next](const engine::Bytes& bytes) { return task->OnValidCheck(bytes); },
                              next->logError(), next->maxBodyBytes());
        if (!started) {
            // A task the web downloader cannot take would block the queue for good.
            Log::e("ResDownloader: Error, Download Not Started:" + next->url());
            m_AllDownloadTaskMap.erase(next->localResPath());
            m_DownloadingTask.reset();
            dropped.push_back(next);
        }
    }
    for (const auto& task : dropped) task->OnDownLoadResult(false);
    // Reached with work left when the chosen task could not start, or when a listener changed the
    // queue. A listener that added a task may already have started one, hence the check of the
    // slot.
    if (!m_DownloadingTask && !m_WaitDownloadList.empty()) TryStartNextTask();
}

void ResDownloader::OnDownloadProgress(float total, float done) {
    if (m_DownloadingTask)
        m_DownloadingTask->SetDownloadProgress(static_cast<std::int32_t>(total), static_cast<std::int32_t>(done));
}

// Needs a current task; both callers check for one. The slot is emptied before the result is told,
// so a listener that adds a task can have it started at once.
void ResDownloader::EndCurrentTask(bool ok) {
    std::shared_ptr<IDownloadTask> task = std::move(m_DownloadingTask);
    m_DownloadingTask.reset();
    m_AllDownloadTaskMap.erase(task->localResPath());
    task->OnDownLoadResult(ok);
}

void ResDownloader::OnDownloadError(const std::string& message) {
    if (m_DownloadingTask) {
        Log::i("ResDownloader: Downloading Error:" + message);
        EndCurrentTask(false);
    }
    // Runs even when no task was current, so a stray error still gets the queue moving.
    TryStartNextTask();
}

void ResDownloader::OnDownloadFinish(const std::string& path) {
    if (!m_DownloadingTask) {
        Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
    } else if (path != m_DownloadingTask->localResPath()) {
        Log::e("ResDownloader: Error, Not Current Res Begin Download...");
        // Left without a result, its resource would stay loading for good.
        EndCurrentTask(false);
    } else {
        EndCurrentTask(true);
    }
    TryStartNextTask();
}

} // namespace QX
