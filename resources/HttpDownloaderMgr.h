#pragma once
// A resumable downloader: the body goes into "<save path>.temp" (also the part that came
// before a transfer broke), a later download of the same file asks the server only for what
// the temporary file lacks, and the finished file replaces the save path. One task at a time; results reach the
// callbacks in the frames after they happen. Nothing in the game uses it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/WebRequest.h"
#include "framework/Singleton.h"

namespace QX {

class HttpDownloaderMgr : public TMonoSingleton<HttpDownloaderMgr> {
public:
    static constexpr std::int64_t TIME_OUT = 10;
    static constexpr std::string_view TimeOutError = "Time-Out";
    enum class DownloadEvent { Begin = 0, Error = 1, Progress = 2, Finish = 3, DownloadOrExit = 4 };

    using OnFinished = std::function<void(const std::string& savePath)>;
    using OnError = std::function<void(const std::string& message)>;
    // Bytes of the file present and expected (the expected count is 0 while unknown).
    using OnProgress = std::function<void(std::int64_t done, std::int64_t total)>;
    using OnBegin = std::function<void(std::int64_t startPosition)>;

    // False (logged) while a task waits or runs, for an empty address or path, or without the
    // error and finish callbacks.
    bool AddDownloadTask(const std::string& uri, const std::string& savePath, OnProgress onProgress, OnError onError,
                         OnFinished onFinished, OnBegin onBegin = {});
    int pendingCount() const { return m_PendingTask ? 1 : 0; }
    bool isDownloading() const { return m_Request != nullptr; }

    void Update() override;

private:
    struct Task {
        std::string uri;
        std::string savePath;
        OnProgress onProgress;
        OnError onError;
        OnFinished onFinished;
        OnBegin onBegin;
    };

    void HandleEvents();
    void StartNextTask();
    void WatchRequest();
    // Where the download resumes: 0 for a new or empty temporary file, else its length less one;
    // negative when the temporary file cannot be made.
    static std::int64_t CheckLocalFile(const std::string& tempPath);
    // Where the request's body starts in the file.
    std::int64_t BodyPosition(const engine::WebRequest& request) const;
    // What a broken transfer brought goes into the temporary file, so that the next download
    // of the file resumes after it.
    void KeepReceived(const engine::WebRequest& request);
    void Fail(std::string message);
    void Push(DownloadEvent event, std::string message) { m_Events.emplace_back(event, std::move(message)); }

    std::unique_ptr<Task> m_PendingTask;
    std::unique_ptr<Task> m_CurrentTask;
    std::shared_ptr<engine::WebRequest> m_Request;
    std::int64_t m_StartPosition = 0;
    std::size_t m_ReportedBytes = 0;
    std::int64_t m_LastResponseTime = 0;
    std::vector<std::pair<DownloadEvent, std::string>> m_Events;
};

template <>
struct TMonoSingletonAttribute<HttpDownloaderMgr> {
    static constexpr std::string_view AbsolutePath = "[Tools]/HttpDownloader";
};

} // namespace QX
