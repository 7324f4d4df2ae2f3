/*
 * One download is driven by polling from Update. A task moves from m_PendingTask to m_CurrentTask,
 * and m_Request exists only while its transfer runs. Everything that happens is queued as an
 * event, and HandleEvents is the one place that calls back, at the start of a later Update. The
 * current task is held until its Error or Finish event is delivered, so the downloader counts as
 * busy until then.
 */
#include "resources/HttpDownloaderMgr.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "framework/Format.h"
#include "framework/Log.h"
#include "resources/WWWDownloader.h"

namespace QX {
namespace fs = std::filesystem;

namespace {

std::int64_t ParseInt(std::string_view text) {
    std::int64_t value = 0;
    // Text that is no number, or one too large, leaves the value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The body at `position` of the temporary file, which then ends with it.
bool WriteAt(const std::string& path, std::int64_t position, const std::vector<std::uint8_t>& body) {
    {
        // Opening for both reading and writing keeps the existing bytes and fails if the file is
        // missing; CheckLocalFile has created it by now.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        if (!file) return false;
        file.seekp(position);
        file.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
        if (!file.flush()) return false;
    }
    std::error_code error;
    // Cuts off what an earlier attempt left behind the body: 600 bytes written at 0 into a file of
    // 1000 leave a file of 600.
    fs::resize_file(path, static_cast<std::uintmax_t>(position) + body.size(), error);
    return !error;
}

} // namespace

bool HttpDownloaderMgr::AddDownloadTask(const std::string& uri, const std::string& savePath, OnProgress onProgress,
                                        OnError onError, OnFinished onFinished, OnBegin onBegin) {
    if (m_PendingTask || m_CurrentTask) {
        Log::e("HttpDownloaderMgr is busy!");
        return false;
    }
    if (uri.empty()) {
        Log::e("uri is empty");
        return false;
    }
    if (savePath.empty()) {
        Log::e("LocalPath is empty");
        return false;
    }
    // These two end a task, so they are required; progress and begin callbacks may be empty.
    if (!onError || !onFinished) {
        Log::e("onError & onFinshed should not be null!");
        return false;
    }
    m_PendingTask = std::make_unique<Task>(
        Task{uri, savePath, std::move(onProgress), std::move(onError), std::move(onFinished), std::move(onBegin)});
    return true;
}

void HttpDownloaderMgr::Update() {
    // Events go first, so a task queued from a finish or error callback can start in this same
    // Update.
    HandleEvents();
    if (m_Request) WatchRequest();
    else if (m_PendingTask && !m_CurrentTask) StartNextTask();
}

std::int64_t HttpDownloaderMgr::CheckLocalFile(const std::string& tempPath) {
    std::error_code error;
    if (!fs::exists(tempPath, error)) {
        const fs::path path(tempPath);
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
        std::ofstream created(tempPath, std::ios::binary);
        return created ? 0 : -1;
    }
    const std::uintmax_t length = fs::file_size(tempPath, error);
    if (error) return -1;
    // Stepping back one byte means that even a complete temporary file has something left to
    // request: 1000 bytes resume at 999. A range starting at the very end could not be satisfied.
    return length > 0 ? static_cast<std::int64_t>(length) - 1 : 0;
}

void HttpDownloaderMgr::StartNextTask() {
    m_CurrentTask = std::move(m_PendingTask);
    m_StartPosition = CheckLocalFile(m_CurrentTask->savePath + ".temp");
    if (m_StartPosition < 0) {
        Fail("CheckLocalFile fail");
        return;
    }
    m_Request = engine::WebRequest::Get(
        m_CurrentTask->uri, {"Range: bytes=" + std::to_string(m_StartPosition) + "-", "Connection: keep-alive"});
    m_ReportedBytes = 0;
    m_LastResponseTime = WWWDownloader::currentTimeTick();
    Push(DownloadEvent::Begin, std::to_string(m_StartPosition));
}

void HttpDownloaderMgr::WatchRequest() {
    // Only a change in the byte count renews the time stamp, so a slow but moving transfer does
    // not time out.
    const std::size_t received = m_Request->bytes().size();
    if (received != m_ReportedBytes) {
        m_ReportedBytes = received;
        m_LastResponseTime = WWWDownloader::currentTimeTick();
        const float share = m_Request->progress();
        // The share covers this body only, so the start is added: from 999, with 250 bytes
        // received at share 0.5, the total is 999 + 500 = 1499.
        const std::int64_t total =
            share > 0 ? m_StartPosition + static_cast<std::int64_t>(static_cast<float>(received) / share + 0.5f) : 0;
        Push(DownloadEvent::Progress, Format("{0},{1}", m_StartPosition + static_cast<std::int64_t>(received), total));
    }
    if (!m_Request->isDone()) {
        if (WWWDownloader::currentTimeTick() - m_LastResponseTime > TIME_OUT) {
            m_Request->Dispose();
            Fail(std::string(TimeOutError));
        }
        return;
    }
    // Moving the request out stops the next Update from watching it again, while the local pointer
    // keeps its bytes for the steps below.
    std::shared_ptr<engine::WebRequest> request = std::move(m_Request);
    m_Request.reset();
    if (!request->error().empty()) {
        if (request->responseCode() >= 400)
            Log::e("StatusCode=" + std::to_string(request->responseCode()) + ", desc=" + request->error());
        KeepReceived(*request);
        Fail(request->error());
        return;
    }
    const std::string temp = m_CurrentTask->savePath + ".temp";
    std::error_code error;
    if (!WriteAt(temp, BodyPosition(*request), request->bytes())) {
        Fail("cannot write " + temp);
        return;
    }
    // Renamed over the old file, which stays until then.
    fs::rename(temp, m_CurrentTask->savePath, error);
    if (error) {
        Fail("cannot move " + temp + " to " + m_CurrentTask->savePath);
        return;
    }
    // The bytes in flight were counted from the resume position, which a whole resend voids.
    const std::int64_t length = BodyPosition(*request) + static_cast<std::int64_t>(request->bytes().size());
    // Both numbers are equal, so the last progress report shows a full file.
    Push(DownloadEvent::Progress, Format("{0},{1}", length, length));
    Push(DownloadEvent::Finish, m_CurrentTask->savePath);
}

std::int64_t HttpDownloaderMgr::BodyPosition(const engine::WebRequest& request) const {
    // A server that ignores the range sends the whole file again.
    return request.responseCode() == 206 ? m_StartPosition : 0;
}

void HttpDownloaderMgr::KeepReceived(const engine::WebRequest& request) {
    const long status = request.responseCode();
    // Other statuses carry an error page or nothing, which must not overwrite the part of the file
    // already held.
    if ((status != 200 && status != 206) || request.bytes().empty()) return;
    const std::string temp = m_CurrentTask->savePath + ".temp";
    if (!WriteAt(temp, BodyPosition(request), request.bytes())) Log::e("Cannot keep the bytes received in " + temp);
}

void HttpDownloaderMgr::Fail(std::string message) {
    // The current task stays in place, because HandleEvents still needs its onError.
    m_Request.reset();
    Push(DownloadEvent::Error, std::move(message));
}

void HttpDownloaderMgr::HandleEvents() {
    // The queue is emptied before any callback runs, so events added meanwhile wait for the next
    // call.
    std::vector<std::pair<DownloadEvent, std::string>> events = std::move(m_Events);
    m_Events.clear();
    for (const auto& [event, message] : events) {
        // Error and Finish clear the task, and events queued behind them have no receiver.
        if (!m_CurrentTask) return;
        switch (event) {
        case DownloadEvent::Begin:
            if (m_CurrentTask->onBegin) m_CurrentTask->onBegin(ParseInt(message));
            break;
        case DownloadEvent::Progress:
            if (m_CurrentTask->onProgress) {
                // A message such as "999,1499" splits into 999 done and 1499 expected.
                const std::size_t comma = message.find(',');
                m_CurrentTask->onProgress(ParseInt(std::string_view(message).substr(0, comma)),
                                          ParseInt(std::string_view(message).substr(comma + 1)));
            }
            break;
        case DownloadEvent::Error: {
            // Taken out before the call, so that the callback may already add the next download.
            std::unique_ptr<Task> task = std::move(m_CurrentTask);
            task->onError(message);
            break;
        }
        case DownloadEvent::Finish: {
            std::unique_ptr<Task> task = std::move(m_CurrentTask);
            task->onFinished(message);
            break;
        }
        default: break;
        }
    }
}

} // namespace QX
