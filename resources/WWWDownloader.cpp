/*
 * Runs a download as a small state machine driven by Update. AddDownloadTask starts the request
 * and a coroutine; the coroutine only pushes an event when the request ends, a later HandleEvent
 * saves the body, and the finish is reported one Update after that. Failures of the request, the
 * check or the write travel through the same event list. The running flag and the list together
 * mean busy, so a new task is refused until the last result is handed over.
 */
#include "resources/WWWDownloader.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "framework/Format.h"
#include "framework/Log.h"

namespace QX {

namespace {

// Written beside the target and renamed over it, so a failed write never leaves half a file
// where the game looks for it.
bool WriteWholeFile(const std::string& path, const engine::Bytes& bytes) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(path);
    // An error here is not checked, as the open below fails without the folder.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    const std::string temp = path + ".download";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        // Checked after the flush, since buffered bytes may meet a full disk only then; a stream
        // that never opened fails here too.
        if (!file) {
            fs::remove(temp, error);
            return false;
        }
    }
    // Renamed over the file in use, which stays until the new one is complete.
    fs::rename(temp, target, error);
    if (error) fs::remove(temp, error);
    return !error;
}

} // namespace

std::int64_t WWWDownloader::currentTimeTick() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool WWWDownloader::AddDownloadTask(const std::string& uri, const std::string& localPath, std::int32_t fileSize,
                                    OnProgress onProgress, OnError onError, OnFinished onFinished, OnBegin onBegin,
                                    OnValidCheck onValidCheck, bool logError, std::int64_t maxBodyBytes) {
    // A result not yet handed over still belongs to the previous caller.
    if (m_IsDownloading || !m_Event.empty()) {
        Log::e("HttpDownloaderMgr is busy!");
        return false;
    }
    if (uri.empty()) {
        Log::e("uri is empty");
        return false;
    }
    if (localPath.empty()) {
        Log::e("LocalPath is empty");
        return false;
    }
    if (!onError || !onFinished) {
        Log::e("onError & onFinshed should not be null!");
        return false;
    }
    Clear();
    m_FileSize = fileSize;
    m_OnProgress = std::move(onProgress);
    m_OnError = std::move(onError);
    m_OnFinished = std::move(onFinished);
    m_OnDownloadBegin = std::move(onBegin);
    m_OnValidCheck = std::move(onValidCheck);
    m_Uri = uri;
    m_SaveFile = localPath;
    m_LogError = logError;
    m_IsDownloading = true;
    m_PreSize = 0;
    m_LastChangeTime = currentTimeTick();
    m_WWW = engine::WebRequest::Get(m_Uri, {}, maxBodyBytes);
    // The new number makes a routine still waiting on an earlier request end without pushing an
    // event.
    engine::StartCoroutine(*this, DownloadRoutine(m_WWW, ++m_Generation));
    return true;
}

engine::Routine WWWDownloader::DownloadRoutine(std::shared_ptr<engine::WebRequest> request, std::uint64_t generation) {
    // Named first: a temporary holding a lambda inside the co_await operand is destroyed twice.
    engine::WaitUntil done{[request] { return request->isDone(); }};
    co_await done;
    if (generation != m_Generation) co_return;
    if (request->error().empty() && request->isDone()) {
        PushEvent(DownloadEvent::Downloaded, "");
        co_return;
    }
    std::string message;
    if (m_LogError) {
        message = request->isDone() ? Format("WWWDownload :{0}, WWW Errors:{1}", m_Uri, request->error())
                                    : Format("WWWDownloader WWW Not Done! Url:{0}", m_Uri);
        Log::e(message);
    }
    // The pending event keeps the downloader busy after the flag drops. With logging off the
    // message is empty.
    PushEvent(DownloadEvent::Error, message);
    m_IsDownloading = false;
}

void WWWDownloader::PushEvent(DownloadEvent event, std::string message) {
    m_Event.emplace_back(event, std::move(message));
}

void WWWDownloader::Update() {
    HandleEvent();
    if (m_IsDownloading) CheckTimeOut();
}

void WWWDownloader::CheckTimeOut() {
    // Bytes rather than the share of them: a reply of unknown length shows no share until it ends.
    const auto received = static_cast<float>(m_WWW ? m_WWW->bytes().size() : 0);
    // A changed byte count restarts the wait. With whole seconds and a limit of 10, a transfer
    // that last moved at 100 is still accepted at 110 and fails at 111.
    if (received != m_PreSize) {
        m_PreSize = received;
        m_LastChangeTime = currentTimeTick();
    } else if (currentTimeTick() - m_LastChangeTime > TIME_OUT) {
        PushEvent(DownloadEvent::Error, "TimeOut");
    }
}

void WWWDownloader::HandleEvent() {
    if (m_Event.empty()) return;
    // The newest event wins and older ones are dropped: a Downloaded pushed after a TimeOut still
    // saves the file. The list is emptied before the switch, so that Clear can act and SaveFile
    // can queue the next step.
    auto [event, message] = std::move(m_Event.back());
    m_Event.clear();
    switch (event) {
    case DownloadEvent::Error: {
        // Flag and number change before Clear and the callback: Clear does nothing while the flag
        // is set, and the routine of this request must not report later.
        m_IsDownloading = false;
        ++m_Generation;
        if (m_WWW) m_WWW->Dispose();
        // Clear drops the callbacks, so the one to call is taken first.
        OnError onError = std::move(m_OnError);
        Clear();
        if (onError) onError(message);
        break;
    }
    case DownloadEvent::Downloaded: SaveFile(); break;
    case DownloadEvent::Finish: {
        OnFinished onFinished = std::move(m_OnFinished);
        // Copied, since the callback may start a new task, which overwrites m_SaveFile.
        const std::string savePath = m_SaveFile;
        Clear();
        if (onFinished) onFinished(savePath, 0, 0);
        break;
    }
    default: break;
    }
}

void WWWDownloader::SaveFile() {
    if (!m_WWW) {
        PushEvent(DownloadEvent::Error, "SavaFileFromMemory Error");
        return;
    }
    // With the flag down, Update skips the timeout check after this call; the event pushed on each
    // path below keeps the downloader busy until the next frame.
    m_IsDownloading = false;
    const engine::Bytes& bytes = m_WWW->bytes();
    if (m_OnValidCheck && !m_OnValidCheck(bytes)) {
        PushEvent(DownloadEvent::Error, "Raw Data Invalid.");
        return;
    }
    if (!WriteWholeFile(m_SaveFile, bytes)) {
        Log::e("WWWDownloader: Failed to write " + m_SaveFile);
        PushEvent(DownloadEvent::Error, "SavaFileFromMemory Error");
        return;
    }
    PushEvent(DownloadEvent::Finish, "");
}

void WWWDownloader::Clear() {
    // The address and the target path are left alone, so targetFile still answers after the
    // download has ended.
    if (m_IsDownloading || !m_Event.empty()) return;
    if (m_WWW) m_WWW->Dispose();
    m_WWW.reset();
    m_Event.clear();
    m_PreSize = 0;
    m_LastChangeTime = currentTimeTick();
    m_OnFinished = nullptr;
    m_OnError = nullptr;
    m_OnProgress = nullptr;
    m_OnDownloadBegin = nullptr;
    m_OnValidCheck = nullptr;
}

} // namespace QX
